#include "cli/DevInfoJson.h"

#include "core/RecordText.h"

namespace {

QJsonValue toJson(const TDevInfo &rec, const QByteArray &text)
{
  return RecordText(rec, text);
}
QJsonValue toJson(const TDevInfo &, bool b)
{
  return b;
}
template <typename Int> QJsonValue toJson(const TDevInfo &, Int n) requires std::is_integral_v<Int>
{
  return static_cast<qint64>(n);
}

template <typename T> void put(QJsonObject &o, const TDevInfo &rec, const char *name, const T &value)
{
  if constexpr (!std::is_pointer_v<T>)
    o.insert(QLatin1StringView(name), toJson(rec, value));
}

} // namespace

QJsonObject DevInfoToJson(const TDevInfo &rec, bool withSecrets)
{
  QJsonObject o;
#define IPCAM_FIELD_TO_JSON(field, type) put(o, rec, #field, rec.field);
  IPCAM_DEVINFO_FIELDS(IPCAM_FIELD_TO_JSON)
#undef IPCAM_FIELD_TO_JSON
  if (!withSecrets) {
    o.remove(QLatin1StringView("szDDnsPwd"));
    o.remove(QLatin1StringView("szPPPoePwd"));
  }
  return o;
}
