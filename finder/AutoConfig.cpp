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
    // A PC with one server would blank the camera's second one, which families that need an
    // address there refuse: the one server serves as both.
    const bool pcHasDns2 = !pc.dns2.trimmed().isEmpty();
    v.dns2 = !pcHasDns ? pc.gateway : pcHasDns2 ? pc.dns2 : pc.dns1;
  }
  return v;
}
