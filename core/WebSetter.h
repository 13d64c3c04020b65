#pragma once

#include "core/DevInfo.h"
#include "core/SetFields.h"
#include "core/SetResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A set that goes over the camera's web server as a sequence of requests instead of one
// datagram. The set operation runs it for families whose search cannot carry their set; the
// web layer implements it, and whoever builds a set operation hands it the maker.
class WebSetter
{
public:
  struct Hooks
  {
    // The first request that changes the camera is about to leave.
    std::function<void()> sent;
    // The camera says its new settings hold only after a restart: true restarts it now. Asked
    // at most once, on the event loop, after the camera's answer (a modal question may run).
    std::function<bool()> confirmRestart;
    // Which endpoints answer a directed discovery probe at `host` (the found address):
    // `answer` follows once, on the event loop, with the endpoint references heard from that
    // address within a bounded wait, or none (no answer, or no probe could go). A probe
    // changes nothing on the camera. Without it the question cannot be asked.
    using EndpointsAnswer = std::function<void(const QStringList &endpoints)>;
    std::function<void(const QByteArray &host, EndpointsAnswer answer)> probeEndpoints;
    // Once, never from within start(): the outcome, each request's own (steps) and why.
    std::function<void(const SetResult &)> done;
  };

  WebSetter() = default;
  WebSetter(const WebSetter &) = delete;
  WebSetter &operator=(const WebSetter &) = delete;
  virtual ~WebSetter() = default;

  // Sends what differs between `changed` and what the camera reports now (read afresh first,
  // so `old`, the record as listed, only says where the camera is), for the `edited` fields
  // only. Reading changes nothing.
  virtual void start(const TDevInfo &old, const TDevInfo &changed, SetFields edited, const QString &user,
                     const QString &password, Hooks hooks) = 0;
  // Stops before the next request; done is not called. A request already written is not
  // taken back.
  virtual void cancel() = 0;
};

// The web setter of a family number; nullptr for a family whose set is one datagram.
using WebSetterMaker = std::function<std::unique_ptr<WebSetter>(int nDevType)>;

// Reads what a family tells only with the camera's account, before a set is built from it:
// a batch sets from the camera's own values, not from the part its search reply tells.
// Reading changes nothing on the camera.
class AccountReader
{
public:
  struct Result
  {
    SetOutcome outcome = SetOutcome::NotSent; // Acknowledged: read; Refused, NoAnswer or NotSent
    TDevInfo record{};                        // the camera with what it told filled in, when read
    QString why{};                            // on a failure, in plain words (English)
  };

  AccountReader() = default;
  AccountReader(const AccountReader &) = delete;
  AccountReader &operator=(const AccountReader &) = delete;
  virtual ~AccountReader() = default;

  // Once, never from within start(): the outcome.
  virtual void start(const TDevInfo &listed, const QString &user, const QString &password,
                     std::function<void(const Result &)> done) = 0;
  // Stops the read; done is not called.
  virtual void cancel() = 0;
};

// The reader of a family number; nullptr for a family whose search tells all a set needs.
using AccountReaderMaker = std::function<std::unique_ptr<AccountReader>(int nDevType)>;
