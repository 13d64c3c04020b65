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
QStringList UnfitValues(int nDevType, const BatchChange &change);
QStringList UnfitAccount(int nDevType, const QString &user, const QString &password);
