#pragma once

#include "camweb/WebTypes.h"
#include "core/AppConfig.h"
#include "core/Families.h"

#include <QByteArray>
#include <QEventLoop>
#include <QString>

#include <functional>
#include <optional>

// What the commands that talk to one camera's web server share: finding the camera (by a
// search for its key, or at an address given), waiting for an exchange, and the exit status
// and message of an exchange's outcome.

// The camera, its web target and its record fields the commands need.
struct WebCamera
{
  WebTarget target;
  std::optional<QByteArray> fullName; // only when the search's record holds it whole
  QByteArray uid;
};

// The camera of `family` with `key` found by a search (`ip` empty), or at `ip` and `port`
// (default 80); Exit::Ok, or the status after the message.
int FindWebCamera(const FamilyInfo &family, const QString &key, const QString &ip, std::optional<int> port,
                  const AppConfig &config, WebCamera &cam);

// The exit status of an exchange's outcome, after its message on standard error (none for
// Answered).
int WebExit(WebOutcome outcome, const QString &detail);

// Starts an exchange and waits on the event loop for its end.
template <typename T> WebResult<T> AwaitWeb(const std::function<void(WebDone<T>)> &start)
{
  QEventLoop loop;
  WebResult<T> result;
  bool done = false;
  start([&](WebResult<T> r) {
    result = std::move(r);
    done = true;
    loop.quit();
  });
  if (!done)
    loop.exec(); // every exchange ends by itself within its time-outs
  return result;
}
