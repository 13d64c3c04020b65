#pragma once

#include "camweb/WebTypes.h"

#include <memory>

class QObject;
class WebCall;

// Holds the one web call an object runs at a time. A call's handler runs inside the call, so a
// call that ends is never deleted on the spot: the owner lets go of it at once (the handler and
// everything it calls find the owner empty) and the event loop deletes the call after the
// handler returned. Destroying the owner destroys a call it still holds right away.
class WebCallOwner
{
public:
  WebCallOwner() = default;
  WebCallOwner(const WebCallOwner &) = delete;
  WebCallOwner &operator=(const WebCallOwner &) = delete;
  ~WebCallOwner();

  // Holds a new call; one still held is cancelled first, as cancel() does.
  WebCall &start(WebTarget target, WebLimits limits, QObject *parent = nullptr);

  WebCall *get() const { return m_call.get(); }
  explicit operator bool() const { return m_call != nullptr; }

  // Lets go of the call, for its own handler or whoever no longer wants its result: a call
  // still running may call its handler until the event loop deletes it.
  void drop();
  // Ends the running call as WebCall::cancel() does (its handler, where it still comes, finds
  // the owner empty or holding another call), then lets go of it as drop() does.
  void cancel();

private:
  std::unique_ptr<WebCall> m_call;
};
