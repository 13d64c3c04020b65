#pragma once

#include "core/DevInfo.h"

#include <optional>

// Record fields that some families use for something their name does not say. The record's
// layout is the cameras' and stays; windows and the command-line tool read these through the
// names below (docs/glossary.md maps every name to plain words).

// K8: the web interface's version travels in szPwd.
inline const QByteArray &K8WebVersion(const TDevInfo &d)
{
  return d.szPwd;
}

// K8: the DHCP flag travels in szPPPoeUser as one byte, 1 on and 0 off; anything else (the
// flag not reported yet) is unknown.
inline std::optional<bool> K8Dhcp(const TDevInfo &d)
{
  if (d.szPPPoeUser.size() != 1 || (d.szPPPoeUser[0] != '\0' && d.szPPPoeUser[0] != '\1'))
    return std::nullopt;
  return d.szPPPoeUser[0] == '\1';
}

// K5: the DHCP choice travels in nCHCount, 1 when the camera takes its address by DHCP.
inline bool K5Dhcp(const TDevInfo &d)
{
  return d.nCHCount == 1;
}

// K5: the DDNS on/off text travels in szPPPoeUser.
inline const QByteArray &K5DdnsEnable(const TDevInfo &d)
{
  return d.szPPPoeUser;
}
