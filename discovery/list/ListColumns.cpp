#include "discovery/list/ListColumns.h"

#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/RecordText.h"

#include <QCoreApplication>
#include <QNetworkInterface>

#include <array>

namespace {

using Id = ListColumnId;
using enum ColumnSort;
using enum ColumnShown;

QString caption(const DeviceRow &row, const InterfaceNamer &)
{
  return FromAnsi(row.caption);
}

// A cell as last written, in the record's text encoding.
template <int Cell> QString cell(const DeviceRow &row, const InterfaceNamer &)
{
  const std::size_t at = Cell;
  return at < row.cells.size() ? RecordText(row.record ? row.record->nDevType : 0, row.cells[at]) : QString();
}

// A record field: columns not kept per row are made from the record when asked, so 10,000 rows
// cost no more memory for them.
template <QByteArray TDevInfo::*Field> QString field(const DeviceRow &row, const InterfaceNamer &)
{
  return row.record ? RecordText(*row.record, row.record.get()->*Field) : QString();
}

// The camera as best known: as its account read gave it, where it was read (the search does
// not tell its model, serial or firmware), else as listed.
const TDevInfo *known(const DeviceRow &row)
{
  return row.accountRead ? row.accountRead.get() : row.record.get();
}

QString version(const DeviceRow &row, const InterfaceNamer &)
{
  const TDevInfo *rec = known(row);
  return rec ? RecordText(*rec, rec->szVersion) : QString();
}

QString model(const DeviceRow &row, const InterfaceNamer &)
{
  const TDevInfo *rec = known(row);
  return rec ? CameraModel(*rec) : QString();
}

QString serial(const DeviceRow &row, const InterfaceNamer &)
{
  const TDevInfo *rec = known(row);
  return rec ? RecordText(*rec, rec->szSN) : QString();
}

QString httpPort(const DeviceRow &row, const InterfaceNamer &)
{
  return row.record ? QString::number(row.record->Port) : QString();
}

// The adapter by its interface name, as the system names it; empty when the camera was heard on
// no known interface.
QString adapter(const DeviceRow &row, const InterfaceNamer &names)
{
  return row.record && row.record->nIfIndex > 0 ? names(row.record->nIfIndex) : QString();
}

constexpr char kFinder[] = "TfrmDevFinder";
constexpr char kWizard[] = "TfrmDev";

// The texts are marked here for the translation tables in the contexts of the windows that
// show them; header() translates them.
constexpr std::array<ListColumn, 11> kFinderColumns{{
    {int(Id::Family), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "系列", "list column"), "ONVIF", Text,
     AtFirst, "family", caption},
    {int(Id::Name), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "名称", "list column"), "MMMMMMMMMMMM", Text,
     Always, "name", cell<0>},
    {int(Id::Address), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "IP 地址", "list column"),
     "255.255.255.255", Dotted, AtFirst, "ip", cell<1>},
    {int(Id::Mac), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "MAC 地址", "list column"),
     "00:00:00:00:00:00", Text, OnRequest, "mac", field<&TDevInfo::szMac>},
    {int(Id::HttpPort), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "HTTP 端口", "list column"), "65535",
     Number, OnRequest, "port", httpPort},
    {int(Id::Version), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "版本", "list column"), "V00.00.00.00",
     Text, OnRequest, "version", version},
    {int(Id::Mask), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "子网掩码", "list column"),
     "255.255.255.255", Dotted, OnRequest, "mask", field<&TDevInfo::szSubMask>},
    {int(Id::Gateway), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "网关", "list column"), "255.255.255.255",
     Dotted, OnRequest, "gateway", field<&TDevInfo::szGateway>},
    {int(Id::Adapter), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "网卡", "list column"), "eth0000", Text,
     OnRequest, "interface", adapter},
    // Which physical camera a row is: an installer's first question, so shown from the start.
    {int(Id::Model), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "型号", "list column"), "MMMMMMMMMMMM",
     Text, AtFirst, "model", model},
    {int(Id::Serial), kFinder, QT_TRANSLATE_NOOP3("TfrmDevFinder", "序列号", "list column"), "00000000000000",
     Text, AtFirst, "serial", serial},
}};

// The wizard shows every cell as last written (a reply may rewrite only some), sizes its
// columns from its form and exports nothing: its columns have no sample and no CSV name.
constexpr std::array<ListColumn, 10> kWizardColumns{{
    {0, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "系列", "list column"), nullptr, Text, Always, nullptr,
     caption},
    {1, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "名称", "list column"), nullptr, Text, Always, nullptr,
     cell<0>},
    {2, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "IP地址", "list column"), nullptr, Dotted, Always, nullptr,
     cell<1>},
    {3, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "端口", "list column"), nullptr, Text, Always, nullptr,
     cell<2>},
    {4, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "机身编码", "list column"), nullptr, Text, Always, nullptr,
     cell<3>},
    {5, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "版本号", "list column"), nullptr, Text, Always, nullptr,
     cell<4>},
    {6, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "子网掩码", "list column"), nullptr, Text, Always, nullptr,
     cell<5>},
    {7, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "网关", "list column"), nullptr, Text, Always, nullptr,
     cell<6>},
    {8, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "DNS服务器", "list column"), nullptr, Text, Always, nullptr,
     cell<7>},
    {9, kWizard, QT_TRANSLATE_NOOP3("TfrmDev", "MAC值", "list column"), nullptr, Text, Always, nullptr,
     cell<8>},
}};
static_assert(kWizardColumns.size() == 1 + CellCount(ListLayout::Wizard));

constexpr bool inOrder(std::span<const ListColumn> columns)
{
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].id != int(i))
      return false;
  return true;
}
static_assert(inOrder(kFinderColumns) && inOrder(kWizardColumns), "a column's id is its place");

} // namespace

QString SystemInterfaceName(int ifIndex)
{
  if (ifIndex <= 0)
    return {};
  QString name = QNetworkInterface::interfaceNameFromIndex(ifIndex);
  // Qt on Windows answers an index that names no interface with the number itself.
  if (name == QString::number(ifIndex) && !QNetworkInterface::interfaceFromIndex(ifIndex).isValid())
    return {};
  return name;
}

QString ListColumn::header() const
{
  return QCoreApplication::translate(context, headerText.source, headerText.comment);
}

std::span<const ListColumn> ListColumns(ListLayout layout)
{
  switch (layout) {
  case ListLayout::Finder:
    return kFinderColumns;
  case ListLayout::Wizard:
    return kWizardColumns;
  }
  return {};
}

QList<int> ColumnsShownAtFirst(ListLayout layout)
{
  QList<int> shown;
  for (const ListColumn &column : ListColumns(layout))
    if (column.shown != ColumnShown::OnRequest)
      shown.append(column.id);
  return shown;
}

QString ListCellText(ListLayout layout, const DeviceRow &row, int column)
{
  static const InterfaceNamer names = SystemInterfaceName;
  const std::span<const ListColumn> columns = ListColumns(layout);
  return column >= 0 && std::size_t(column) < columns.size() ? columns[std::size_t(column)].text(row, names)
                                                             : QString();
}
