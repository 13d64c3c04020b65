#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The scopes a standard camera describes itself with: "onvif://www.onvif.org/<kind>/<value>",
// the value percent-encoded UTF-8 ("name", "hardware", "location", ...). Discovery reads them from
// the search replies, the device service reads and rewrites them.
namespace OnvifScope {

// True when scope is of that kind (scheme and host compared without case, the kind exactly).
bool IsKind(QStringView scope, QStringView kind);

// The percent-decoded value of the first scope of that kind (everything after "<kind>/", so a
// location may hold further "/"); nothing when no scope is of that kind. Raw non-ASCII text in a
// scope is taken as it is.
std::optional<QString> Value(const QStringList &scopes, QStringView kind);

// The scope of that kind holding value: its UTF-8 bytes percent-encoded except letters, digits
// and "-._~", so a "/" or a blank stays inside the one value.
QString Uri(QStringView kind, const QString &value);

} // namespace OnvifScope
