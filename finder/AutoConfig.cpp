/*
 * Pure text work on the PC's settings and the camera's address, with nothing checked for being a
 * real address.
 */
#include "finder/AutoConfig.h"

#include <QStringList>

namespace {

// The text after the third dot; empty when there are fewer dots.
QString hostNumber(const QString &address)
{
  qsizetype at = -1;
  for (int dots = 0; dots < 3; ++dots) {
    at = address.indexOf(u'.', at + 1);
    if (at < 0)
      return {};
  }
  return address.mid(at + 1);
}

} // namespace

AutoConfigValues AutoConfigFrom(const PcNetwork &pc, const QString &cameraIp, bool dnsByHand)
{
  const QStringList prefix = pc.ip.split(u'.');
  AutoConfigValues v;
  v.ip = prefix.value(0) + u'.' + prefix.value(1) + u'.' + prefix.value(2) + u'.' + hostNumber(cameraIp);
  v.mask = pc.mask;
  v.gateway = pc.gateway;
  if (dnsByHand) {
    const bool pcHasDns = !pc.dns1.trimmed().isEmpty();
    v.dns1 = pcHasDns ? pc.dns1 : pc.gateway;
    v.dns2 = pcHasDns ? pc.dns2 : pc.gateway;
  }
  return v;
}
