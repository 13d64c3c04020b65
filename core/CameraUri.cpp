#include "core/CameraUri.h"

#include "core/AddressText.h"

#include <QCoreApplication>

namespace {

// Equal as IPv4 addresses where both are, else as names (QUrl writes IPv6 hosts one way).
bool sameHost(const QString &a, const QString &b)
{
  const std::optional<std::uint32_t> x = IPv4Value(a), y = IPv4Value(b);
  if (x && y)
    return *x == *y;
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

CameraUriResult CameraUri(const QString &uri, const QString &foundHost, const QStringList &ownAddresses)
{
  const QUrl url(uri.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.isRelative() || url.host().isEmpty())
    return {QUrl(), QCoreApplication::translate("CameraUri", "the camera handed back no usable address: %1")
                        .arg(uri.left(200))};
  const QString host = url.host();
  if (sameHost(host, foundHost))
    return {url, QString()};
  for (const QString &own : ownAddresses)
    if (sameHost(host, own)) {
      QUrl moved = url;
      moved.setHost(foundHost);
      return {moved, QString()};
    }
  return {QUrl(),
          QCoreApplication::translate("CameraUri", "the camera handed back an address on another "
                                                   "host (%1), not where it was found (%2); it is not used")
              .arg(host.left(100), foundHost)};
}
