#pragma once

#include "discovery/set/BatchPlan.h"
#include "discovery/set/SetConflicts.h"

#include <QString>
#include <QStringList>

#include <vector>

class DeviceList;
struct TDevInfo;

// One problem in words, for standard error.
QString SetProblemWords(const SetProblem &problem);

// Texts a set would carry that cannot reach a camera of the family as typed, each in words
// ("the name holds characters that code page GBK cannot hold; nothing was sent"); empty when
// all can. The values given (record texts, see core/RecordText.h), and the account of a family
// that logs in with code-page texts: the windows' checks, before anything is sent.
// Also, for W4, a name or account with a blank or a comma, where its cameras split fields; and
// an address type (`addressType`: given) for a family whose set does not carry one.
QStringList UnfitValues(int nDevType, const BatchChange &change, bool addressType = false);
// What of `next` the family's set cannot carry, each in words: a change from `current` it has
// no field for ("the name cannot be set for this family; nothing was sent"), and a W4 name with
// a blank, the camera's own included. Empty when all can go.
QStringList UncarriedWords(const TDevInfo &current, const TDevInfo &next);
QStringList UnfitAccount(int nDevType, const QString &user, const QString &password);
