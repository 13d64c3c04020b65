#pragma once

#include "discovery/list/DeviceList.h"

#include <QList>
#include <QString>

#include <functional>
#include <span>

// The name of this PC's interface with the given index; empty when the index is 0 or names no
// interface.
using InterfaceNamer = std::function<QString(int ifIndex)>;
QString SystemInterfaceName(int ifIndex);

// The finder's columns, in the list's order: a column's place is its number in the list, in the
// model and in the saved settings (FinderColumns, FinderColumnWidths), so new columns go last.
enum class ListColumnId {
  Family,
  Name,
  Address,
  Mac,
  HttpPort,
  Version,
  Mask,
  Gateway,
  Adapter,
  Model,
  Serial
};

// How a column sorts. Every text comparison ignores case.
enum class ColumnSort {
  Text,
  Dotted, // dotted numbers (addresses, masks) part by part as numbers
  Number, // the text as a whole number
};

// Whether the finder shows a column.
enum class ColumnShown {
  Always,   // a row is always told by it: the header's menu cannot take it away
  AtFirst,  // shown until the user leaves it out
  OnRequest // the user adds it from the header's menu
};

// One column of a list: everything the model, the sort, the filter, the header's menu, the
// widths and the CSV export know of it.
struct ListColumn
{
  int id;              // its place in the list (a ListColumnId for the finder's)
  const char *context; // the header text's translation context
  struct
  {
    const char *source;
    const char *comment;
  } headerText;       // the header text, untranslated, and its comment (see header())
  const char *sample; // the widest usual value: the column's first width (finder)
  ColumnSort sort;
  ColumnShown shown;
  const char *csvName; // the CSV export's field name (finder)
  // The cell's text for a row, as the list shows, sorts and exports it; `names` names the
  // interface a camera was heard on.
  QString (*text)(const DeviceRow &row, const InterfaceNamer &names);

  // The header text in the current language.
  QString header() const;
};

// The columns of a layout, in the list's order.
std::span<const ListColumn> ListColumns(ListLayout layout);
// The columns a list starts with (those shown always and at first), in the list's order.
QList<int> ColumnsShownAtFirst(ListLayout layout);
// A cell's text for a row as the list shows it (interfaces named by the system).
QString ListCellText(ListLayout layout, const DeviceRow &row, int column);
