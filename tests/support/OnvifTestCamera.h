#pragma once

#include "sim/SimConfig.h"

#include <QString>

// The simulated standard camera the device-service tests talk to: an identity every field of
// a full read can be checked against, at `ip`. Tests set their own name, port and choices.
inline CameraSetup OnvifTestCamera(const QString &ip, const QByteArray &password)
{
  CameraSetup c = DefaultSetup(SimFamily::ONVIF);
  c.id = QStringLiteral("0a0b0c0d-1111-4222-8333-444455556666");
  c.ip = ip;
  c.mask = QStringLiteral("255.255.0.0");
  c.gateway = QStringLiteral("127.0.0.254");
  c.dns1 = QStringLiteral("127.0.0.53");
  c.dns2 = QStringLiteral("127.0.0.54");
  c.mac = QStringLiteral("02:53:49:4F:00:07");
  c.model = QStringLiteral("HD-200");
  c.serial = QStringLiteral("SN-1");
  c.version = QStringLiteral("2.5.1");
  c.onvif.manufacturer = QStringLiteral("Acme Sim");
  c.onvif.hardwareId = QStringLiteral("HW-77");
  c.onvif.hostname = QStringLiteral("cam-a");
  c.password = QString::fromUtf8(password);
  return c;
}
