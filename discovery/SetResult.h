#pragma once

#include <QMetaType>
#include <QString>

// What became of a set command, as far as this side can know.
enum class SetOutcome {
  Sent,          // the command left; the family never answers (K8, K5, W)
  Acknowledged,  // the camera confirmed (K9 status 200; W4 accepted the account, settings sent)
  Refused,       // the camera refused (K9 status 401)
  NothingToSend, // no value differs from the camera's (K5)
  NotSent,       // refused before sending (a value, a missing key) or the send failed
  NoAnswer,      // sent, but the camera did not answer in time (K9, W4)
};

struct SetResult
{
  SetOutcome outcome = SetOutcome::NotSent;
  QString reason;    // what happened, in plain words (English; windows show their own texts)
  QString replyText; // K9: the status line as the camera sent it
};
Q_DECLARE_METATYPE(SetResult)
