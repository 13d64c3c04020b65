#include "keyring/KeyringBackend.h"

#include <QObject>
#include <qt6keychain/keychain.h>

// The keyring through qtkeychain: the Secret Service on D-Bus (libsecret) on Linux, the
// Credential Manager on Windows. Never its plain-text fallback: an account is kept in the
// keyring or not at all.
namespace KeyringBackend {

namespace {

KeyringStatus StatusOf(QKeychain::Error error)
{
  switch (error) {
  case QKeychain::NoError:
    return KeyringStatus::Done;
  case QKeychain::EntryNotFound:
    return KeyringStatus::NotFound;
  case QKeychain::NoBackendAvailable:
  case QKeychain::NotImplemented:
    return KeyringStatus::NoKeyring;
  case QKeychain::AccessDenied:
  case QKeychain::AccessDeniedByUser:
    return KeyringStatus::Denied;
  case QKeychain::CouldNotDeleteEntry:
  case QKeychain::OtherError:
    break;
  }
  return KeyringStatus::Failed;
}

} // namespace

bool builtIn()
{
  return true;
}

void run(const QString &label, const std::optional<QByteArray> &secret, QObject &context,
         std::function<void(KeyringStatus, const QString &, const QByteArray &)> done)
{
  const QString service = QString::fromLatin1(kService);
  QKeychain::Job *job = nullptr;
  if (secret) {
    auto *write = new QKeychain::WritePasswordJob(service);
    write->setBinaryData(*secret);
    job = write;
  } else {
    job = new QKeychain::ReadPasswordJob(service);
  }
  // The job is not the context's child: a late answer deletes it, the context's end only
  // cuts the connection.
  job->setAutoDelete(true);
  job->setInsecureFallback(false);
  job->setKey(label);
  QObject::connect(job, &QKeychain::Job::finished, &context, [done = std::move(done)](QKeychain::Job *j) {
    const auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(j);
    const KeyringStatus status = StatusOf(j->error());
    done(status, status == KeyringStatus::Done ? QString() : j->errorString(),
         read && status == KeyringStatus::Done ? read->binaryData() : QByteArray());
  });
  job->start();
}

} // namespace KeyringBackend
