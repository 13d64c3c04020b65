#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;

// The finder's status line while the window waits on a camera: what it waits for, and a Cancel
// where the wait is a read (cancelling it changes nothing on the camera; a set is never
// abandoned halfway, so it gets none). The result is said where it goes (its message, the
// pane): the line's text then goes, or a word takes its place.
class WaitLine
{
public:
  // What the window waits for: a wait ends only its own line.
  enum class Wait { None, Read, Set, CloudId };

  WaitLine(QLabel &line, QAbstractButton &cancel);

  // A wait begins; `cancel` (a read's) shows the Cancel button, which calls it.
  void begin(Wait wait, const QString &text, std::function<void()> cancel = {});
  // The wait ended: its text goes unless something else took the line meanwhile, or `word`
  // takes its place. Nothing when the line is another wait's.
  void end(Wait wait, const QString &word = {});

private:
  QLabel &m_line;
  QAbstractButton &m_cancel;
  Wait m_wait = Wait::None;
  QString m_text;
  std::function<void()> m_onCancel;
};
