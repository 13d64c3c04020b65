#include "discovery/set/BatchPlan.h"

#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "discovery/set/ApplyDetails.h"

#include <QSet>

#include <cstdint>

std::optional<TDevInfo> ApplyChange(const TDevInfo &base, const BatchChange &change, QString *whyNot)
{
  DetailsInput in = DetailsOf(base);
  const FamilyInfo *family = FindFamily(base.nDevType);
  const bool ownDnsChoice = family && family->dnsChoiceOwn;
  // A value equal to the camera's own changes nothing, its address type and DNS choice
  // included: an exported list given back as it is leaves a DHCP camera on DHCP.
  const auto differs = [](const std::optional<QString> &value, const QString &now) {
    return value && value->trimmed() != now.trimmed();
  };
  if (differs(change.ip, in.ip)) {
    in.netTypeIndex = NetType::Fixed;
    // A fixed address takes its DNS servers as given, unless the family chooses DNS apart.
    if (!ownDnsChoice)
      in.dnsAuto = false;
  }
  if (differs(change.dns1, in.dns1) || differs(change.dns2, in.dns2))
    in.dnsAuto = false;
  if (change.ip)
    in.ip = *change.ip;
  auto write = [](const std::optional<QString> &value, QString &field) {
    if (value)
      field = *value;
  };
  write(change.mask, in.mask);
  write(change.gateway, in.gateway);
  write(change.dns1, in.dns1);
  write(change.dns2, in.dns2);
  write(change.name, in.name);
  if (change.httpPort) {
    bool ok = false;
    const int port = change.httpPort->trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
      if (whyNot)
        *whyNot =
            QStringLiteral("the HTTP port \"%1\" is not a number from 1 to 65535").arg(*change.httpPort);
      return std::nullopt;
    }
    in.httpPort = QString::number(port);
  }
  TDevInfo next = base;
  if (CollectDetails(next, in) != CollectResult::Ok) {
    if (whyNot)
      *whyNot = QStringLiteral("the camera's HTTP port is not a number");
    return std::nullopt;
  }
  return next;
}

QString BatchSettingsProblem(const BatchSettings &s)
{
  if (!IPv4Value(s.start))
    return QStringLiteral("the start address \"%1\" is not an IPv4 address").arg(s.start);
  const std::optional<std::uint32_t> mask = IPv4Value(s.mask);
  if (!mask || !CameraMaskPrefix(*mask))
    return QStringLiteral("the subnet mask \"%1\" is not a mask a camera can use").arg(s.mask);
  for (const auto &[name, text] : {std::pair{"gateway", &s.gateway}, std::pair{"first DNS server", &s.dns1},
                                   std::pair{"second DNS server", &s.dns2}})
    if (!text->trimmed().isEmpty() && !IPv4Value(*text))
      return QStringLiteral("the %1 \"%2\" is not an IPv4 address").arg(QLatin1StringView(name), *text);
  if (!s.httpPort.trimmed().isEmpty()) {
    bool ok = false;
    const int port = s.httpPort.trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535)
      return QStringLiteral("the HTTP port \"%1\" is not a number from 1 to 65535").arg(s.httpPort);
  }
  return {};
}

QString BatchName(const QString &pattern, int n)
{
  QString name = pattern;
  return name.replace(QStringLiteral("{n}"), QString::number(n));
}

std::vector<BatchEntry> PlanBatch(const std::vector<TDevInfo> &cameras, const BatchSettings &s,
                                  const std::vector<QString> &used, const std::vector<PcAddress> &adapters)
{
  std::vector<BatchEntry> plan;
  if (!BatchSettingsProblem(s).isEmpty())
    return plan;
  const std::uint32_t start = *IPv4Value(s.start);
  const std::uint32_t mask = *IPv4Value(s.mask);
  const std::uint32_t network = start & mask;
  const std::uint32_t broadcast = network | ~mask;

  QSet<std::uint32_t> taken;
  for (const QString &address : used)
    if (const std::optional<std::uint32_t> a = IPv4Value(address))
      taken.insert(*a);
  for (const PcAddress &pc : adapters)
    if (const std::optional<std::uint32_t> a = IPv4Value(pc.address))
      taken.insert(*a);
  if (const std::optional<std::uint32_t> g = IPv4Value(s.gateway))
    taken.insert(*g);

  // The next address to try; past the last host of the subnet nothing is left.
  std::uint64_t candidate = std::max(start, network + 1);
  auto nextFree = [&]() -> std::optional<std::uint32_t> {
    for (; candidate < broadcast; ++candidate)
      if (!taken.contains(static_cast<std::uint32_t>(candidate)))
        return static_cast<std::uint32_t>(candidate++);
    return std::nullopt;
  };

  int number = 0;
  for (const TDevInfo &camera : cameras) {
    BatchEntry e;
    e.camera = camera;
    ++number;
    const std::optional<std::uint32_t> address = nextFree();
    if (!address) {
      e.notSent = QStringLiteral("no free address is left in %1/%2")
                      .arg(IPv4Text(network))
                      .arg(*CameraMaskPrefix(mask));
      e.next = camera;
      plan.push_back(std::move(e));
      continue;
    }
    BatchChange &c = e.change;
    c.ip = IPv4Text(*address);
    c.mask = IPv4Text(mask);
    // A box left empty keeps the camera's own value: an empty server is no address to send.
    auto given = [](const QString &text) {
      return text.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(text.trimmed());
    };
    c.gateway = given(s.gateway);
    c.dns1 = given(s.dns1);
    c.dns2 = given(s.dns2);
    c.httpPort = given(s.httpPort);
    if (!s.namePattern.isEmpty())
      c.name = BatchName(s.namePattern, number);
    QString why;
    const std::optional<TDevInfo> next = ApplyChange(camera, c, &why);
    e.next = next.value_or(camera);
    e.notSent = why;
    if (next)
      e.problems = CheckPlannedSet(camera, *next, nullptr, adapters);
    plan.push_back(std::move(e));
  }
  return plan;
}
