#pragma once

#include <QList>
#include <QString>

#include <optional>

class QListWidget;

// One row of a wireless dialog's access-point list: the text it shows (the SSID, or the K8
// row's value as the camera sent it) and the signal strength where the family reports it.
struct AccessPointRow
{
  QString text;
  std::optional<int> signal;
};

// Makes the list show each row's signal strength at its right edge, beside the text; once per
// list.
void ShowSignals(QListWidget *list);

// Fills the list, one item per row in order: its text is the row's text alone (what a choice
// of it fills in), the signal is drawn beside it and goes into its tool tip and into what a
// screen reader reads of it.
void FillAccessPoints(QListWidget *list, const QList<AccessPointRow> &rows);

// A signal strength as the list shows it: a number from 0 to 100 as a percentage, a negative
// one in dBm, another as the number the camera gave.
QString SignalText(int signal);
