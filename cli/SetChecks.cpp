/*
 * Words the reasons that hold back a camera set, and finds some of them itself. Nothing here
 * sends, prints or keeps state: the three list-returning checks give one sentence for each
 * problem, and an empty list lets the set go on. UnfitValues and UnfitAccount look only at the
 * typed texts, so they can run before a camera is found, while UncarriedWords needs the camera's
 * record and the planned one. SetProblemWords puts into words a conflict that was found elsewhere.
 */
#include "cli/SetChecks.h"

#include "cli/CliCommon.h"
#include "core/AnsiCodec.h"
#include "core/ChangedFields.h"
#include "core/Families.h"
#include "core/RecordText.h"

// What `other` holds depends on the kind: a camera, an adapter, a mask, a gateway or a subnet; for
// BadMask it is `address` that carries the mask. Each text fills its places in one arg() call, so
// a percent sign in a camera's or adapter's name is not taken for another place to fill.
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
  // Reached only for a kind without a case above. As the switch has no default, a compiler that
  // warns about unhandled enumerators can point here when a kind is added.
  return {};
}

namespace {

QString splitsW4Fields(const char *field)
{
  return QStringLiteral(
             "the %1 holds a blank or a comma, which this family's cameras read as a field boundary; "
             "nothing was sent")
      .arg(QLatin1StringView(field));
}

} // namespace

QStringList UnfitValues(int nDevType, const BatchChange &c, bool addressType)
{
  const std::pair<const char *, const std::optional<QString> *> values[] = {
      {"name", &c.name},       {"IP address", &c.ip},         {"subnet mask", &c.mask},
      {"gateway", &c.gateway}, {"first DNS server", &c.dns1}, {"second DNS server", &c.dns2}};
  QStringList out;
  // For a type that FindFamily() does not know, the two family rules are skipped, but the texts
  // are still tested with RecordHolds().
  const FamilyInfo *family = FindFamily(nDevType);
  if (addressType && family && !family->setCarries.contains(DevField::IpAss))
    out << QStringLiteral("the address type cannot be set for this family; nothing was sent");
  // `*value` is the optional and `**value` its text: an option that was not given is skipped, one
  // given as an empty text is still tested.
  for (const auto &[field, value] : values)
    if (*value && !RecordHolds(nDevType, **value))
      out << UnfitDetail(QString::fromLatin1(field));
  // The test runs on the bytes as the record would hold them, not on the typed text. It is
  // independent of the loop above, so one name can be listed for both reasons.
  if (family && family->commaTextFields && c.name && SplitsCommaFields(RecordBytes(nDevType, *c.name)))
    out << splitsW4Fields("name");
  return out;
}

QStringList UncarriedWords(const TDevInfo &current, const TDevInfo &next)
{
  QStringList out;
  // The loop casts 0 to kDevFieldCount - 1 to DevField, so the enumerators must stay numbered from
  // 0 without gaps. The sentences come out in that order.
  const FieldSet fields = UncarriedChanges(current, next);
  for (int i = 0; i < kDevFieldCount; ++i)
    if (fields.contains(static_cast<DevField>(i)))
      out << QStringLiteral("%1 cannot be set for this family; nothing was sent")
                 .arg(FieldWords(static_cast<DevField>(i)));
  // Every set of such a family sends the name: a camera's own name with blanks (read whole from its words)
  // would reach it as several fields.
  if (const FamilyInfo *family = FindFamily(next.nDevType);
      family && family->commaTextFields && SplitsCommaFields(next.szName))
    out << QStringLiteral(
               "the camera's name \"%1\" holds a blank or a comma, which this family's cameras read as a "
               "field boundary, and every set of the family sends the name: give it a name without; nothing "
               "was sent")
               .arg(Visible(RecordText(next, next.szName)));
  return out;
}

QStringList UnfitAccount(int nDevType, const QString &user, const QString &password)
{
  const FamilyInfo *family = FindFamily(nDevType);
  // Only a family that needs an account for a set, and does not take it as Unicode, has code-page
  // limits to check.
  if (!family || !family->setNeedsAccount || family->accountUnicode)
    return {};
  QStringList out;
  // Gives at most one sentence for each text, since the field test runs only on a text that fits
  // the code page. The sentence names the field and never quotes its text, which keeps the
  // password off the screen.
  for (const auto &[field, text] : {std::pair{"user name", &user}, std::pair{"password", &password}})
    if (!FitsAnsi(*text))
      out << UnfitDetail(QString::fromLatin1(field));
    else if (family->commaTextFields && SplitsCommaFields(RecordBytes(nDevType, *text)))
      out << splitsW4Fields(field);
  return out;
}
