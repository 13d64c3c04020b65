#include "discovery/CsvExport.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/RecordText.h"

#include <QHash>
#include <QNetworkInterface>
#include <QStringList>

namespace {

// Spreadsheets read a file as UTF-8 only when it says so: without the byte-order mark they
// fall back to the PC's own code page and garble every name outside it.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

QString keyText(const TDevInfo &rec)
{
  const FamilyInfo *family = FindFamily(rec.nDevType);
  if (!family)
    return RecordText(rec, rec.szMac);
  // A key kept in the family data is the standard cameras' endpoint, which travels as UTF-8.
  if (family->rowKey == kFamilyDataKey)
    return QString::fromUtf8(RowKeyOf(rec, *family));
  return RecordText(rec, RowKeyOf(rec, *family));
}

} // namespace

QString SystemInterfaceName(int ifIndex)
{
  return ifIndex > 0 ? QNetworkInterface::interfaceNameFromIndex(ifIndex) : QString();
}

QString CsvField(const QString &value)
{
  QString field = value;
  // Camera names are whatever a camera (or whoever set it up) reports: a field a spreadsheet
  // would take as a formula gets a leading apostrophe, so it is shown as the text it is.
  static constexpr char16_t kFormulaStarts[] = u"=+-@\t\r";
  if (!field.isEmpty() && QStringView(kFormulaStarts).contains(field.front()))
    field.prepend(u'\'');
  static constexpr char16_t kNeedQuotes[] = u",\"\r\n";
  bool quote = false;
  for (QChar c : field)
    quote = quote || QStringView(kNeedQuotes).contains(c);
  if (!quote)
    return field;
  field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  field.prepend(u'"');
  field.append(u'"');
  return field;
}

QByteArray CsvText(const DeviceList &list, const InterfaceNamer &interfaceName)
{
  QString out = QStringLiteral("family,key,name,ip,mac,port,version,mask,gateway,interface,dns1,dns2\r\n");
  // A few interfaces serve thousands of rows: each is looked up once.
  QHash<int, QString> interfaces;
  for (int i = 0; i < list.count(); ++i) {
    const TDevInfo *rec = list.record(i);
    if (!rec)
      continue;
    auto it = interfaces.find(rec->nIfIndex);
    if (it == interfaces.end())
      it = interfaces.insert(rec->nIfIndex, rec->nIfIndex > 0 ? interfaceName(rec->nIfIndex) : QString());
    auto text = [rec](const QByteArray &field) { return RecordText(*rec, field); };
    const QStringList fields{FromAnsi(list.row(i).caption),
                             keyText(*rec),
                             text(rec->szName),
                             text(rec->szIP),
                             text(rec->szMac),
                             QString::number(rec->Port),
                             text(rec->szVersion),
                             text(rec->szSubMask),
                             text(rec->szGateway),
                             *it,
                             text(rec->szDnsServer),
                             text(rec->szDnsServer2)};
    for (qsizetype f = 0; f < fields.size(); ++f) {
      if (f)
        out += u',';
      out += CsvField(fields[f]);
    }
    out += u"\r\n";
  }
  return QByteArray(kUtf8Bom) + out.toUtf8();
}
