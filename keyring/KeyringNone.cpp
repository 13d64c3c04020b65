#include "keyring/KeyringBackend.h"

#include <QMetaObject>
#include <QObject>

// A build without a keyring library (no qtkeychain found): every call says so, on the event
// loop like a real answer.
namespace KeyringBackend {

bool builtIn()
{
  return false;
}

void run(const QString &, const std::optional<QByteArray> &, QObject &context,
         std::function<void(KeyringStatus, const QString &, const QByteArray &)> done)
{
  QMetaObject::invokeMethod(
      &context,
      [done = std::move(done)] {
        done(KeyringStatus::NoKeyring, QStringLiteral("no keyring on this system"), {});
      },
      Qt::QueuedConnection);
}

} // namespace KeyringBackend
