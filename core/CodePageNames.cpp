#include "core/CodePageNames.h"

#include <QString>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct NamedPage
{
  std::string_view name; // lower case, without '-', '_' and blanks
  unsigned codePage;
};

// Only names Windows has a code page for; ISO-8859-11 and -12 have none.
constexpr std::array kNames{
    NamedPage{"gbk", 936},         NamedPage{"gb2312", 936},      NamedPage{"euccn", 936},
    NamedPage{"gb18030", 54936},   NamedPage{"big5", 950},        NamedPage{"big5hkscs", 950},
    NamedPage{"shiftjis", 932},    NamedPage{"sjis", 932},        NamedPage{"mskanji", 932},
    NamedPage{"windows31j", 932},  NamedPage{"eucjp", 20932},     NamedPage{"euckr", 949},
    NamedPage{"ksc56011987", 949}, NamedPage{"uhc", 949},         NamedPage{"koi8r", 20866},
    NamedPage{"koi8u", 21866},     NamedPage{"tis620", 874},      NamedPage{"latin1", 28591},
    NamedPage{"iso88591", 28591},  NamedPage{"iso88592", 28592},  NamedPage{"iso88593", 28593},
    NamedPage{"iso88594", 28594},  NamedPage{"iso88595", 28595},  NamedPage{"iso88596", 28596},
    NamedPage{"iso88597", 28597},  NamedPage{"iso88598", 28598},  NamedPage{"iso88599", 28599},
    NamedPage{"iso885913", 28603}, NamedPage{"iso885915", 28605}, NamedPage{"usascii", 20127},
    NamedPage{"ascii", 20127},     NamedPage{"utf8", 65001},
};

constexpr unsigned kMaxCodePage = 65535; // code page numbers are 16-bit

// "1252" of "cp1252", "windows1252" or "ibm437"; nothing when the rest is not a number.
std::optional<unsigned> numberAfterPrefix(const QString &key)
{
  for (const char *prefix : {"windows", "cp", "ibm"}) {
    if (!key.startsWith(QLatin1StringView(prefix)))
      continue;
    bool ok = false;
    const uint number =
        QStringView(key).sliced(qsizetype(std::char_traits<char>::length(prefix))).toUInt(&ok);
    if (ok && number > 0 && number <= kMaxCodePage)
      return number;
  }
  return std::nullopt;
}

} // namespace

std::optional<unsigned> WindowsCodePage(QStringView name)
{
  QString key;
  for (const QChar c : name)
    if (c != u'-' && c != u'_' && !c.isSpace())
      key.append(c.toLower());
  if (key.isEmpty())
    return std::nullopt;
  const QByteArray latin = key.toLatin1();
  const auto hit = std::find_if(kNames.begin(), kNames.end(), [&](const NamedPage &page) {
    return page.name == std::string_view(latin.constData(), std::size_t(latin.size()));
  });
  if (hit != kNames.end())
    return hit->codePage;
  return numberAfterPrefix(key);
}
