#include "keyring/Keyring.h"

#include "keyring/KeyringBackend.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

constexpr qsizetype kMaxLabel = 100;

// One call: its answer or its time-out, whichever comes first, goes to `done`; the other is
// dropped. It lives as a child of the caller's context, so a caller that is gone hears nothing.
void Bounded(const QString &label, const std::optional<QByteArray> &secret, QObject &context,
             KeyringDone done)
{
  auto *wait = new QObject(&context);
  auto finish = std::make_shared<KeyringDone>(std::move(done));
  auto end = [wait, finish](const KeyringResult &r) {
    if (!*finish)
      return;
    const KeyringDone call = std::move(*finish);
    *finish = nullptr;
    wait->deleteLater();
    call(r);
  };
  auto *timer = new QTimer(wait);
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, wait, [end] { end({KeyringStatus::NoKeyring, {}, {}}); });
  timer->start(kKeyringWaitMs);
  QPointer<QObject> alive(wait);
  KeyringBackend::run(
      label.trimmed(), secret, *wait,
      [end, alive, reading = !secret](KeyringStatus status, const QString &detail, const QByteArray &found) {
        if (!alive)
          return;
        KeyringResult r{status, detail, {}};
        if (status == KeyringStatus::Done && reading) {
          const std::optional<KeyringAccount> account = KeyringSecretAccount(found);
          if (account)
            r.account = *account;
          else
            r = {KeyringStatus::Failed, QStringLiteral("the entry holds no account"), {}};
        }
        end(r);
      });
}

KeyringResult Wait(const std::function<void(QObject &, KeyringDone)> &start)
{
  QEventLoop loop;
  QObject context;
  std::optional<KeyringResult> result;
  start(context, [&](const KeyringResult &r) {
    result = r;
    loop.quit();
  });
  if (!result)
    loop.exec();
  return result.value_or(KeyringResult{});
}

} // namespace

bool KeyringBuiltIn()
{
  return KeyringBackend::builtIn();
}

void StoreInKeyring(const QString &label, const KeyringAccount &account, QObject &context, KeyringDone done)
{
  Bounded(label, KeyringSecret(account), context, std::move(done));
}

void ReadFromKeyring(const QString &label, QObject &context, KeyringDone done)
{
  Bounded(label, std::nullopt, context, std::move(done));
}

KeyringResult StoreInKeyringNow(const QString &label, const KeyringAccount &account)
{
  return Wait(
      [&](QObject &context, KeyringDone done) { StoreInKeyring(label, account, context, std::move(done)); });
}

KeyringResult ReadFromKeyringNow(const QString &label)
{
  return Wait([&](QObject &context, KeyringDone done) { ReadFromKeyring(label, context, std::move(done)); });
}

QString KeyringLabelProblem(const QString &label)
{
  const QString t = label.trimmed();
  if (t.isEmpty())
    return QStringLiteral("empty");
  if (t.size() > kMaxLabel)
    return QStringLiteral("longer than %1 characters").arg(kMaxLabel);
  for (const QChar c : t)
    if (c.category() == QChar::Other_Control)
      return QStringLiteral("a control character");
  return {};
}

QByteArray KeyringSecret(const KeyringAccount &account)
{
  const QJsonObject o{{QStringLiteral("user"), account.user}, {QStringLiteral("password"), account.password}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<KeyringAccount> KeyringSecretAccount(const QByteArray &secret)
{
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(secret, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject())
    return std::nullopt;
  const QJsonObject o = doc.object();
  const QJsonValue user = o.value(QStringLiteral("user")), password = o.value(QStringLiteral("password"));
  if (!user.isString() || !password.isString())
    return std::nullopt;
  return KeyringAccount{user.toString(), password.toString()};
}
