#pragma once

#include "finder/SetFlow.h"

#include <optional>

class QLabel;
struct SetResult;

// Auto Config's word in the finder's status line: "setting…" while its set waits, then how it
// ended: done, sent and waiting for the camera to come back with its new values (then done, or
// not confirmed), or what went wrong. Never more than the camera showed. Only the set Auto
// Config started is followed; an Apply after it is not Auto Config's.
class AutoConfigStatus
{
public:
  explicit AutoConfigStatus(QLabel &line) : m_line(line) {}

  // Auto Config is about to send its set.
  void begin();
  // It did not go out (a prompt cancelled, a value refused): nothing was sent.
  void notSent();
  // Another set (the user's Apply) starts: the line is no longer Auto Config's to follow.
  void forget() { m_following = m_awaiting = false; }
  // The set flow's result, and where its confirmation by the search stands.
  void ended(const SetResult &result, const std::optional<SetFlow::Confirmation> &confirmation);
  void confirmationMoved(const std::optional<SetFlow::Confirmation> &confirmation);

private:
  void sentAndConfirmed(const std::optional<SetFlow::Confirmation> &confirmation);

  QLabel &m_line;
  bool m_following = false; // Auto Config's set runs, or its result is still moving
  bool m_awaiting = false;  // only the search can confirm it, and may still
};
