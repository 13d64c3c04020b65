/*
 * Recognises, reads and builds scope URIs, each of which is a fixed base, a kind, a slash and a
 * percent-encoded value.
 */
#include "core/OnvifScope.h"

namespace OnvifScope {

namespace {

constexpr QLatin1StringView kBase("onvif://www.onvif.org/");

} // namespace

bool IsKind(QStringView scope, QStringView kind)
{
  if (!scope.startsWith(kBase, Qt::CaseInsensitive))
    return false;
  const QStringView rest = scope.mid(kBase.size());
  // The size test comes first so that the index stays in range. Requiring the slash keeps "name"
  // from matching "names/x".
  return rest.size() > kind.size() && rest.startsWith(kind) && rest[kind.size()] == u'/';
}

std::optional<QString> Value(const QStringList &scopes, QStringView kind)
{
  for (const QString &scope : scopes)
    if (IsKind(scope, kind))
      return QString::fromUtf8(
          QByteArray::fromPercentEncoding(scope.mid(kBase.size() + kind.size() + 1).toUtf8()));
  return std::nullopt;
}

QString Uri(QStringView kind, const QString &value)
{
  return kBase + kind + u'/' + QString::fromLatin1(value.toUtf8().toPercentEncoding());
}

} // namespace OnvifScope
