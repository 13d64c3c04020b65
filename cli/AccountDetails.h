#pragma once

#include "camweb/WebTypes.h"
#include "core/AppConfig.h"
#include "core/DevInfo.h"

#include <QList>
#include <QString>

class DeviceList;

// The details some families tell only with the camera's account (FamilyWeb::readsDetails),
// read as the finder reads them once the user gave the account.
struct DetailsReadResult
{
  WebOutcome outcome = WebOutcome::Answered;
  QString detail;
  TDevInfo record; // the camera with what it told filled in, when read
};

// Reads those cameras at once and waits (each read bounded by the web limits). Results in
// the order of `cameras`.
QList<DetailsReadResult> ReadAccountDetails(const QList<TDevInfo> &cameras, const AppConfig &config,
                                            const QString &user, const QString &password);
