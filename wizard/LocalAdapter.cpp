/*
 * Picks which of the computer's adapters faces a camera, trying the strongest evidence first. The
 * interface index kept with the camera is turned into addresses through a replaceable lookup, and
 * those are matched to the adapter records. When that finds nothing, the subnet, the gateway and
 * finally the list order decide. The result points into the caller's list, so it must not outlive
 * it.
 */
#include "wizard/LocalAdapter.h"

#include "core/AddressText.h"

#include <QNetworkInterface>

namespace {

bool isAddress(const QByteArray &text)
{
  return IsValidIPv4(text) && text != "0.0.0.0";
}

quint32 ipv4Of(const QByteArray &text)
{
  return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

bool holds(const AdapterRecord &card, const QByteArray &cameraIp)
{
  if (!isAddress(card.ip()) || !IsValidIPv4(card.mask()))
    return false;
  const quint32 mask = ipv4Of(card.mask());
  return mask != 0 && (ipv4Of(card.ip()) & mask) == (ipv4Of(cameraIp) & mask);
}

const AdapterRecord *onInterface(const AdapterList &adapters, const QList<QHostAddress> &interfaceAddresses)
{
  for (const auto &card : adapters) {
    if (!isAddress(card->ip()))
      continue;
    const QHostAddress own(ipv4Of(card->ip()));
    // The tolerant comparison lets an IPv4 address equal its IPv6-mapped form.
    for (const QHostAddress &address : interfaceAddresses)
      if (address.isEqual(own, QHostAddress::TolerantConversion))
        return card.get();
  }
  return nullptr;
}

} // namespace

QList<QHostAddress> SystemInterfaceAddresses(int interfaceIndex)
{
  QList<QHostAddress> out;
  if (interfaceIndex <= 0)
    return out;
  for (const QNetworkAddressEntry &entry :
       QNetworkInterface::interfaceFromIndex(interfaceIndex).addressEntries())
    if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
      out.append(entry.ip());
  return out;
}

const AdapterRecord *AdapterForCamera(const AdapterList &adapters, const TDevInfo &camera,
                                      const InterfaceAddresses &addressesOf)
{
  if (camera.nIfIndex > 0 && addressesOf)
    if (const AdapterRecord *card = onInterface(adapters, addressesOf(camera.nIfIndex)))
      return card;
  if (IsValidIPv4(camera.szIP))
    for (const auto &card : adapters)
      if (holds(*card, camera.szIP))
        return card.get();
  for (const auto &card : adapters)
    if (isAddress(card->gateway()))
      return card.get();
  return adapters.empty() ? nullptr : adapters.front().get();
}
