/*
 * Builds a camera's JSON object by expanding the record's field list, so a field added there
 * appears here too, converted by the overload that fits its type.
 */
#include "cli/DevInfoJson.h"

#include "core/AnsiCodec.h"

namespace {

QJsonValue toJson(const QByteArray &text)
{
  return FromAnsi(text);
}
QJsonValue toJson(bool b)
{
  return b;
}
template <typename Int> QJsonValue toJson(Int n) requires std::is_integral_v<Int>
{
  return static_cast<qint64>(n);
}

template <typename T> void put(QJsonObject &o, const char *name, const T &value)
{
  if constexpr (!std::is_pointer_v<T>)
    o.insert(QLatin1StringView(name), toJson(value));
}

} // namespace

QJsonObject DevInfoToJson(const TDevInfo &rec, bool withSecrets)
{
  QJsonObject o;
#define IPCAM_FIELD_TO_JSON(field, type) put(o, #field, rec.field);
  IPCAM_DEVINFO_FIELDS(IPCAM_FIELD_TO_JSON)
#undef IPCAM_FIELD_TO_JSON
  if (!withSecrets) {
    // Removed by name after the fill, so a further password field needs its own line here.
    o.remove(QLatin1StringView("szDDnsPwd"));
    o.remove(QLatin1StringView("szPPPoePwd"));
  }
  return o;
}
