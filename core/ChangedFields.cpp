#include "core/ChangedFields.h"

#include "core/Families.h"

#include <QStringList>

#include <array>

namespace {

using F = DevField;

struct Setting
{
  SetField setting;
  FieldSet record;
  const char *words;
};

// K5 keeps its address type in nCHCount beside IpAss; the DNS choice travels with the servers.
const std::array<Setting, 7> kSettings{{
    {SetField::Name, FieldSet{F::szName}, "the name"},
    {SetField::Address, FieldSet{F::szIP}, "the address"},
    {SetField::Mask, FieldSet{F::szSubMask}, "the subnet mask"},
    {SetField::Dhcp, FieldSet{F::IpAss, F::nCHCount}, "the address type"},
    {SetField::Gateway, FieldSet{F::szGateway}, "the gateway"},
    {SetField::Dns, FieldSet{F::szDnsServer, F::szDnsServer2, F::bDnsServerAuto}, "the DNS servers"},
    {SetField::Port, FieldSet{F::Port}, "the HTTP port"},
}};

const QByteArray *text(const TDevInfo &rec, DevField field)
{
  switch (field) {
  case F::szName:
    return &rec.szName;
  case F::szIP:
    return &rec.szIP;
  case F::szSubMask:
    return &rec.szSubMask;
  case F::szGateway:
    return &rec.szGateway;
  case F::szDnsServer:
    return &rec.szDnsServer;
  case F::szDnsServer2:
    return &rec.szDnsServer2;
  default:
    return nullptr;
  }
}

bool same(const TDevInfo &a, const TDevInfo &b, DevField field)
{
  const QByteArray *ta = text(a, field);
  return ta ? ta->trimmed() == text(b, field)->trimmed() : FieldsEqual(a, b, FieldSet{field});
}

template <typename Visit> void eachField(FieldSet fields, Visit visit)
{
  for (int i = 0; i < kDevFieldCount; ++i)
    if (fields.contains(static_cast<DevField>(i)))
      visit(static_cast<DevField>(i));
}

} // namespace

FieldSet RecordFields(SetFields settings)
{
  FieldSet out;
  for (const Setting &s : kSettings)
    if (settings.testFlag(s.setting))
      out = out | s.record;
  return out;
}

SetFields SettingsOf(FieldSet fields)
{
  SetFields out;
  for (const Setting &s : kSettings)
    if (!(fields & s.record).isEmpty())
      out |= s.setting;
  return out;
}

FieldSet ChangedFields(const TDevInfo &from, const TDevInfo &to)
{
  FieldSet out;
  eachField(RecordFields(AllSetFields()), [&](DevField f) {
    if (!same(from, to, f))
      out = out | FieldSet{f};
  });
  return out;
}

bool SameValues(const TDevInfo &a, const TDevInfo &b, FieldSet fields)
{
  bool equal = true;
  eachField(fields, [&](DevField f) { equal = equal && same(a, b, f); });
  return equal;
}

QString SettingWords(FieldSet fields)
{
  QStringList words;
  for (const Setting &s : kSettings)
    if (!(s.record & fields).isEmpty())
      words << QLatin1StringView(s.words);
  return words.join(QStringLiteral(", "));
}

FieldSet UncarriedChanges(const TDevInfo &current, const TDevInfo &next)
{
  const FamilyInfo *family = FindFamily(current.nDevType);
  if (!family)
    return {};
  const FieldSet values{F::szName,      F::szIP,         F::szSubMask, F::szGateway,
                        F::szDnsServer, F::szDnsServer2, F::Port};
  FieldSet out;
  eachField(values.minus(family->setCarries), [&](DevField f) {
    if (!same(current, next, f))
      out = out | FieldSet{f};
  });
  return out;
}

QString FieldWords(DevField field)
{
  switch (field) {
  case F::szName:
    return QStringLiteral("the name");
  case F::szIP:
    return QStringLiteral("the address");
  case F::szSubMask:
    return QStringLiteral("the subnet mask");
  case F::szGateway:
    return QStringLiteral("the gateway");
  case F::szDnsServer:
    return QStringLiteral("the first DNS server");
  case F::szDnsServer2:
    return QStringLiteral("the second DNS server");
  case F::Port:
    return QStringLiteral("the HTTP port");
  case F::IpAss:
  case F::nCHCount:
    return QStringLiteral("the address type");
  case F::bDnsServerAuto:
    return QStringLiteral("the DNS choice");
  default:
    return QString::fromLatin1(DevFieldName(field));
  }
}
