#include "cli/SetChecks.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/RecordText.h"

QString SetProblemWords(const SetProblem &p)
{
  switch (p.kind) {
  case SetProblemKind::AddressOfCamera:
    return QStringLiteral("the new address %1 is used by another listed camera: %2 %3")
        .arg(p.address, p.family, p.other);
  case SetProblemKind::AddressOfAdapter:
    return QStringLiteral("the new address %1 is this PC's address on %2").arg(p.address, p.other);
  case SetProblemKind::NetworkAddress:
    return QStringLiteral("the new address %1 is the network address of mask %2").arg(p.address, p.other);
  case SetProblemKind::BroadcastAddress:
    return QStringLiteral("the new address %1 is the broadcast address of mask %2").arg(p.address, p.other);
  case SetProblemKind::BadMask:
    return QStringLiteral("the mask %1 is not a valid contiguous mask (such as 255.255.255.0)")
        .arg(p.address);
  case SetProblemKind::GatewayOutside:
    return QStringLiteral("the gateway %1 is outside the new address %2's subnet").arg(p.other, p.address);
  case SetProblemKind::NoAdapterInSubnet:
    return QStringLiteral("no adapter of this PC is in the new subnet %1: the camera will drop out of sight; "
                          "reach it again with --target %2 or by giving this PC an address in that subnet")
        .arg(p.other, p.address);
  }
  return {};
}

QStringList UnfitValues(int nDevType, const BatchChange &c)
{
  const std::pair<const char *, const std::optional<QString> *> values[] = {
      {"name", &c.name},       {"IP address", &c.ip},         {"subnet mask", &c.mask},
      {"gateway", &c.gateway}, {"first DNS server", &c.dns1}, {"second DNS server", &c.dns2}};
  QStringList out;
  for (const auto &[field, value] : values)
    if (*value && !RecordHolds(nDevType, **value))
      out << UnfitDetail(QString::fromLatin1(field));
  return out;
}

QStringList UnfitAccount(int nDevType, const QString &user, const QString &password)
{
  const FamilyInfo *family = FindFamily(nDevType);
  if (!family || !family->setNeedsAccount || family->accountUnicode)
    return {};
  QStringList out;
  for (const auto &[field, text] : {std::pair{"user name", &user}, std::pair{"password", &password}})
    if (!FitsAnsi(*text))
      out << UnfitDetail(QString::fromLatin1(field));
  return out;
}
