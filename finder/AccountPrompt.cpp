#include "finder/AccountPrompt.h"

#include "core/RecordText.h"
#include "finder/AuthInput.h"
#include "finder/Authority.h"
#include "gui/ModalSeam.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A batch's prompt names this many cameras, each cut to this many characters, and counts the rest.
constexpr qsizetype kNamedCameras = 3;
constexpr qsizetype kNameChars = 24;

bool IsSet(AccountUse use)
{
  return use == AccountUse::FinderApply || use == AccountUse::WizardOneKey || use == AccountUse::WizardManual;
}

QString tr(const char *text)
{
  return QCoreApplication::translate("AccountPrompt", text);
}

QString purposeWords(AccountPurpose purpose)
{
  switch (purpose) {
  case AccountPurpose::Set:
    return tr("用于设置");
  case AccountPurpose::ReadSettings:
    return tr("用于读取它的参数");
  case AccountPurpose::ReadWifi:
    return tr("用于读取它的 Wi-Fi");
  case AccountPurpose::ReadCloudId:
    return tr("用于读取它的云号");
  }
  return {};
}

QString shortName(const TDevInfo &camera)
{
  QString name = RecordText(camera, camera.szName).simplified();
  if (name.isEmpty())
    name = QString::fromLatin1(camera.szIP);
  if (name.size() > kNameChars)
    name = name.left(kNameChars - 1) + u'…';
  return name;
}

QString camerasWords(const QList<TDevInfo> &cameras)
{
  if (cameras.isEmpty())
    return {};
  const FamilyInfo *family = FindFamily(cameras.front().nDevType);
  const QString caption = family ? QString::fromLatin1(family->caption) : QString();
  if (cameras.size() == 1) {
    const TDevInfo &c = cameras.front();
    const QString name = RecordText(c, c.szName).trimmed();
    const QString address = QString::fromLatin1(c.szIP);
    return name.isEmpty() ? tr("%1 摄像机 (%2)").arg(caption, address)
                          : tr("%1 摄像机 \"%2\" (%3)").arg(caption, name, address);
  }
  QStringList names;
  for (qsizetype i = 0; i < cameras.size() && i < kNamedCameras; ++i)
    names << shortName(cameras[i]);
  QString list = names.join(QStringLiteral(", "));
  if (cameras.size() > kNamedCameras)
    list += u' ' + tr("及另外 %1 台").arg(cameras.size() - kNamedCameras);
  return tr("%1 摄像机 %2").arg(caption, list);
}

template <typename Prompt>
std::optional<Account> Ask(QWidget *parent, const Account &preset, const FamilyInfo *family,
                           const QString &request)
{
  Prompt prompt(parent);
  prompt.preset(preset.user, preset.password);
  prompt.setRequest(request);
  if constexpr (requires { prompt.acceptAnyText(); })
    if (family && family->accountUnicode)
      prompt.acceptAnyText();
  if (RunModal(prompt) != QDialog::Accepted)
    return std::nullopt;
  return Account{prompt.user(), prompt.password()};
}

} // namespace

AccountPurpose PurposeOf(AccountUse use)
{
  switch (use) {
  case AccountUse::FinderApply:
  case AccountUse::WizardOneKey:
  case AccountUse::WizardManual:
    return AccountPurpose::Set;
  case AccountUse::Wireless:
    return AccountPurpose::ReadWifi;
  case AccountUse::CloudId:
    return AccountPurpose::ReadCloudId;
  }
  return AccountPurpose::Set;
}

QString AccountRequestText(const QList<TDevInfo> &cameras, AccountPurpose purpose)
{
  return tr("%1 的账号, %2").arg(camerasWords(cameras), purposeWords(purpose));
}

std::optional<Account> AskAccount(QWidget *parent, const QList<TDevInfo> &cameras, AccountUse use,
                                  const QString &defaultPassword, const std::optional<Account> &known,
                                  std::optional<AccountPurpose> purpose)
{
  const FamilyInfo *family = cameras.isEmpty() ? nullptr : FindFamily(cameras.front().nDevType);
  if (IsSet(use) && !(family && family->setNeedsAccount))
    return Account{};
  const QString password = family && PresetsDefaultPassword(*family, use) ? defaultPassword : QString();
  const Account preset = known.value_or(Account{QStringLiteral("admin"), password});
  const QString request = AccountRequestText(cameras, purpose.value_or(PurposeOf(use)));
  if (use == AccountUse::Wireless)
    return Ask<Tfrmauthority>(parent, preset, family, request);
  return Ask<TfrmAuthInput>(parent, preset, family, request);
}

std::optional<Account> AskAccount(QWidget *parent, const TDevInfo &camera, AccountUse use,
                                  const QString &defaultPassword, const std::optional<Account> &known,
                                  std::optional<AccountPurpose> purpose)
{
  return AskAccount(parent, QList<TDevInfo>{camera}, use, defaultPassword, known, purpose);
}
