#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// What became of a set command, as far as this side can know.
enum class SetOutcome {
  Sent,             // the command left; the family never answers (K8, K5, W)
  Acknowledged,     // the camera confirmed (K9 status 200; W4 accepted the account, settings sent;
                    // a web set: every request answered as done)
  Refused,          // the camera refused the account (K9 status 401; a web set's login refused)
  NothingToSend,    // no value differs from the camera's (K5, a web set)
  NotSent,          // refused before sending (a value, a missing key) or the send failed
  NoAnswer,         // sent, but the camera did not answer in time (K9, W4, a web set's request)
  Failed,           // a web set: the camera answered one request with a failure; the steps before
                    // it took effect, none after it was sent
  UnsupportedLogin, // the camera asks for a login method this tool does not speak; nothing it
                    // would act on was sent
};

// One request of a set that goes over the camera's web server, as it ended.
struct SetStep
{
  QString operation;  // the request as the camera's protocol names it ("SetDNS")
  SetOutcome outcome; // Acknowledged, Refused, NoAnswer or Failed; NotSent: a part the set would not send
  QString text;       // on a failure, why: the camera's own words where it gave some (plain text)
};

struct SetResult
{
  SetOutcome outcome = SetOutcome::NotSent;
  QString reason{};    // what happened, in plain words (English; windows show their own texts)
  QString replyText{}; // K9: the status line as the camera sent it
  // A web set: each request sent, in order (a restart the user agreed to included).
  QList<SetStep> steps{};
  // The camera said its new settings hold only after a restart, and it was not restarted.
  bool restartPending = false;
};
Q_DECLARE_METATYPE(SetResult)
