#include "wizard/LocalAdapter.h"

#include "core/AddressText.h"

#include <QHostAddress>

namespace {

bool isAddress(const QByteArray &text)
{
  return IsValidIPv4(text) && text != "0.0.0.0";
}

bool holds(const AdapterRecord &card, const QByteArray &cameraIp)
{
  if (!isAddress(card.ip()) || !IsValidIPv4(card.mask()))
    return false;
  const quint32 mask = QHostAddress(QString::fromLatin1(card.mask())).toIPv4Address();
  const quint32 own = QHostAddress(QString::fromLatin1(card.ip())).toIPv4Address();
  const quint32 camera = QHostAddress(QString::fromLatin1(cameraIp)).toIPv4Address();
  return mask != 0 && (own & mask) == (camera & mask);
}

} // namespace

const AdapterRecord *AdapterForCamera(const AdapterList &adapters, const QByteArray &cameraIp)
{
  if (IsValidIPv4(cameraIp))
    for (const auto &card : adapters)
      if (holds(*card, cameraIp))
        return card.get();
  for (const auto &card : adapters)
    if (isAddress(card->gateway()))
      return card.get();
  return adapters.empty() ? nullptr : adapters.front().get();
}
