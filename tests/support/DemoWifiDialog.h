#pragma once

#include "app/DemoNetwork.h"
#include "camweb/WebTypes.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "sim/SimCamera.h"
#include "sim/Simulator.h"
#include "sim/web/SimWebServer.h"
#include "wireless/WifiDialog.h"
#include "wireless/WifiDialogs.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <memory>

// The demo's camera a family's wireless dialog is tried on: the family's first one.
inline SimCamera *DemoWifiCamera(DemoNetwork &demo, SimFamily f)
{
  using namespace Qt::StringLiterals;
  static const QHash<SimFamily, QString> ids{{SimFamily::K9, u"02:53:49:4D:00:01"_s},
                                             {SimFamily::W, u"SIMW000000001"_s},
                                             {SimFamily::K5, u"SIMK5000000001"_s},
                                             {SimFamily::W4, u"02:53:49:34:00:01"_s},
                                             {SimFamily::K8, u"025349380001"_s}};
  return demo.simulator().find(f, ids.value(f));
}

// The record's family number of a simulated camera family (the two share their codes).
inline int NDevTypeOf(SimFamily f)
{
  for (const FamilyInfo &family : AllFamilies())
    if (qstrcmp(family.code, InfoOf(f).code) == 0)
      return family.nDevType;
  return 0;
}

// The family's wireless dialog, as the finder makes it, pointed at that camera's web pages with
// its account (`user` instead of its user name where given), not yet shown. A dialog reads its
// camera when it is first shown: without a camera it would end in a message box.
inline std::unique_ptr<TWifiDialog> DemoWifiDialog(DemoNetwork &demo, SimFamily f, const WebLimits &limits,
                                                   const QString &user = {})
{
  std::unique_ptr<TWifiDialog> d = MakeWifiDialog(NDevTypeOf(f), nullptr);
  if (!d)
    qFatal("no wireless dialog for %s", InfoOf(f).code);
  SimCamera *cam = DemoWifiCamera(demo, f);
  const CameraSetup &s = cam->setup();
  d->setRemoteurl(s.ip.toLatin1());
  d->setPort(demo.web().port(cam));
  d->setUser(ToAnsi(!user.isEmpty() ? user : s.user.isEmpty() ? QStringLiteral("admin") : s.user));
  d->setPwd(ToAnsi(s.password));
  d->setLimits(limits);
  return d;
}
