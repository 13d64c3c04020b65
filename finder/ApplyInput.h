#pragma once

#include "core/DevInfo.h"
#include "core/SetFields.h"
#include "finder/DetailsPane.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class DeviceList;
class QWidget;

// Apply's reading of the details pane: the values typed there go into the camera's record, a
// bad one is refused with its message (its box takes the focus), and a set that clashes with
// the list or this PC goes on only when the user says so. The window then starts the set; what
// was typed for it is kept for when the camera's row, searched afresh, comes back.
class ApplyInput
{
  Q_DECLARE_TR_FUNCTIONS(ApplyInput)

public:
  // The window's texts, in the language it was created in.
  struct Texts
  {
    QString enterHttpPort; // a port box the record cannot take
    QString warningCaption;
  };
  // What Apply sends: the record with the typed values, and the fields the user edited (none:
  // nothing to change, the record is the camera's own).
  struct Planned
  {
    TDevInfo record;
    SetFields edited;
  };

  // `window` owns the messages.
  ApplyInput(QWidget &window, DetailsPane &pane, Texts texts);

  // The pane read over `old` (the camera's record; the boxes the user has not edited take it
  // first, as listed now), checked against the cameras of `list` and this PC's addresses;
  // nothing when a value was refused or the user kept the camera as it is.
  std::optional<Planned> read(const TDevInfo &old, const DeviceList &list);
  // `camera`'s set goes out with what the pane holds typed now.
  void keepTyped(const TDevInfo &camera);
  // A camera's row came back after its set's fresh search: what was typed for it is put back
  // (a value the camera took then shows as its own, one it did not stays); either way it goes.
  void putBack(const TDevInfo &camera);

private:
  bool collect(TDevInfo &n);
  void refuse(QWidget *box, const QString &text);

  QWidget &m_window;
  DetailsPane &m_pane;
  Texts m_texts;
  TDevInfo m_appliedCamera;
  std::optional<DetailsPane::Typed> m_appliedTyped;
};
