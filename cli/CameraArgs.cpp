#include "cli/CameraArgs.h"

#include "cli/CliCommon.h"
#include "cli/Command.h"
#include "core/RecordText.h"
#include "discovery/list/DeviceList.h"
#include "keyring/Keyring.h"

#include <QTextStream>

const FamilyInfo *FamilyNamed(const QString &name)
{
  for (const FamilyInfo &f : AllFamilies())
    if (name == QLatin1StringView(f.caption) || name == QLatin1StringView(f.code))
      return &f;
  return nullptr;
}

QString UnknownFamilyText(const QString &name)
{
  QStringList names;
  for (const FamilyInfo &f : AllFamilies()) {
    const QLatin1StringView caption(f.caption), code(f.code);
    names << (caption == code ? QString(caption) : QStringLiteral("%1 (%2)").arg(caption, code));
  }
  return QStringLiteral("unknown family \"%1\" (one of %2)").arg(name, names.join(QStringLiteral(", ")));
}

std::optional<QByteArray> MacDigits(const QString &text)
{
  const QString t = text.trimmed();
  auto grouped = [&](qsizetype width, QChar separator) {
    const qsizetype groups = 12 / width;
    if (t.size() != 12 + groups - 1)
      return false;
    for (qsizetype g = 1; g < groups; ++g)
      if (t[g * (width + 1) - 1] != separator)
        return false;
    return true;
  };
  if (t.size() != 12 && !grouped(2, u':') && !grouped(2, u'-') && !grouped(4, u'.'))
    return std::nullopt;
  QByteArray digits;
  for (const QChar c : t) {
    if (c == u':' || c == u'-' || c == u'.')
      continue;
    const char16_t u = c.unicode();
    if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
      return std::nullopt;
    digits += static_cast<char>(c.toUpper().unicode());
  }
  return digits.size() == 12 ? std::optional(digits) : std::nullopt;
}

QByteArray ListedKey(const DeviceList &list, const FamilyInfo &family, const QString &text)
{
  QByteArray asGiven = RecordBytes(family.nDevType, text);
  if (family.rowKey != DevField::szMac || list.find(family.nDevType, asGiven) >= 0)
    return asGiven;
  const std::optional<QByteArray> mac = MacDigits(text);
  if (!mac)
    return asGiven;
  for (int i = 0; i < list.count(); ++i) {
    const TDevInfo &rec = *list.record(i);
    if (rec.nDevType != family.nDevType)
      continue;
    const QByteArray &key = RowKeyOf(rec, family);
    if (MacDigits(QString::fromLatin1(key)) == mac)
      return key;
  }
  return asGiven;
}

QString KeyIdentity(const FamilyInfo &family, const QString &text)
{
  const std::optional<QByteArray> mac = family.rowKey == DevField::szMac ? MacDigits(text) : std::nullopt;
  return QString::number(family.nDevType) + u'\n' + (mac ? QString::fromLatin1(*mac) : text);
}

QString StdinLine()
{
  static QTextStream in(stdin);
  return in.readLine();
}

std::optional<QString> ReadPassword(bool fromStdin)
{
  if (fromStdin)
    return StdinLine();
  if (qEnvironmentVariableIsSet("IPCAM_PASSWORD"))
    return qEnvironmentVariable("IPCAM_PASSWORD");
  return std::nullopt;
}

KeyringAccountGiven AccountFromKeyring(const CommandArgs &args)
{
  const std::optional<QString> label = args.given(CommonOption::Keyring());
  if (!label)
    return {};
  if (args.isSet(CommonOption::User()) || args.isSet(CommonOption::PasswordStdin()))
    return {args.usageError(QStringLiteral("--keyring gives the user name and the password: "
                                           "leave out --user and --password-stdin")),
            {},
            {}};
  if (const QString why = KeyringLabelProblem(*label); !why.isEmpty())
    return {args.usageError(QStringLiteral("--keyring takes a label (it is %1)").arg(why)), {}, {}};
  const KeyringResult r = ReadFromKeyringNow(*label);
  const QString name = args.command().errorName;
  auto fail = [&](const QString &why) {
    PrintErr((name.isEmpty() ? QStringLiteral("ipcam-cli: ") : QStringLiteral("ipcam-cli %1: ").arg(name)) +
             why);
    return KeyringAccountGiven{Exit::Failure, {}, {}};
  };
  switch (r.status) {
  case KeyringStatus::Done:
    return {Exit::Ok, r.account.user, r.account.password};
  case KeyringStatus::NotFound:
    return fail(QStringLiteral("the keyring holds no account labelled \"%1\"").arg(label->trimmed()));
  case KeyringStatus::NoKeyring:
    return fail(KeyringBuiltIn()
                    ? QStringLiteral("no keyring service answered within %1 s").arg(kKeyringWaitMs / 1000)
                    : QStringLiteral("there is no keyring on this system"));
  case KeyringStatus::Denied:
    return fail(QStringLiteral("the keyring refused access: %1").arg(r.detail));
  case KeyringStatus::Failed:
    break;
  }
  return fail(QStringLiteral("the keyring cannot be used: %1").arg(r.detail));
}
