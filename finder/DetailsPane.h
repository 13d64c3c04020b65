#pragma once

#include "core/DevInfo.h"
#include "core/SetFields.h"
#include "discovery/set/ApplyDetails.h"
#include "finder/InputChecks.h"
#include "finder/PaneRules.h"

#include <QByteArray>
#include <QGroupBox>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class DetailsPane;
}
class QAction;
class QLabel;
class QSpinBox;
class StreamsTab;
struct PcNetwork;

// The finder's details pane, the box "设备信息" with a form of its own: the selected camera's
// record in the boxes of the two tabs, what the user typed read back for Apply, and the
// follow-ups of the address-type controls. The boxes get the record through DetailsOf and go
// back through the same DetailsInput, so what Apply sends for an untouched pane is what the
// pane shows.
// A box is edited while it differs from what it was last filled with: the camera's record
// filling the pane again (a reply with new values, a batch, a set) changes only the boxes the
// user has not edited, so typing is never lost and an untouched box never holds a stale value.
// Its buttons' jobs are the window's: the pane only says they were clicked.
class DetailsPane : public QGroupBox
{
  Q_OBJECT

public:
  // Each control the user edits, one per value of DetailsInput.
  enum class Box : std::uint8_t { Name, Port, NetType, Address, Mask, Gateway, DnsChoice, Dns1, Dns2 };
  // What the user typed into the edited boxes, to be put back over a later filling.
  struct Typed
  {
    DetailsInput values;
    QList<Box> boxes;
  };

  explicit DetailsPane(QWidget *parent = nullptr);
  ~DetailsPane() override;

  // The domain of a DDNS name whose server gives none.
  void setDdnsDomainSuffix(const QString &suffix) { m_ddnsDomainSuffix = suffix; }

  // Shows the record, or the empty pane with every box off for nullptr: every box filled
  // afresh, nothing counts as edited.
  void showCamera(const TDevInfo *rec);
  // The shown camera's record changed: the boxes the user has not edited take its values,
  // the edited ones keep the user's text (and their "not sent" marks).
  void refresh(const TDevInfo &rec);
  // The fields of the boxes that differ from their filling.
  SetFields edited() const;
  Typed typedEdits() const;
  // Puts typed values back into their boxes, over what they show now (a box whose value is
  // the one shown is left as it is, and stays unedited).
  void restoreTyped(const Typed &typed);
  // A set that did not happen: each edited box says `text` (visibly and to assistive
  // technology) until it is no longer edited or the pane shows another camera.
  void markNotSent(const QString &text);
  // Whether the box carries that mark.
  bool markedNotSent(Box box) const;
  // The type box was changed: the boxes it governs follow it.
  void netTypeChanged();
  // The DNS choice was changed: the DNS boxes follow it.
  void dnsChoiceChanged();
  // Details a camera tells only when asked (its version, DDNS values, web version).
  void showLateDetails(const TDevInfo &rec);
  // The cloud ID the camera told, and its version where the family's answer rewrites it.
  void showCloudId(const TDevInfo &rec);
  // The version box as the record holds it.
  void showVersion(const TDevInfo &rec);

  // The pane as it stands for Apply of `old` (the camera's record as listed): what the user
  // typed, and elsewhere old's values, once the pane was refreshed with old.
  DetailsInput typed(const TDevInfo &old) const;
  // Shows what Apply made of the secondary DNS (a family may send a blank for an empty box).
  void showSentSecondDns(const QString &text);
  // The first address box whose text is no address while it counts: a box the user can edit,
  // or one no longer showing what the camera reported. Nothing when all are fine.
  std::optional<NamedBox> firstBadAddress(const TDevInfo &old) const;

  // Whether Auto Config may fill the pane of a camera of this family as it stands.
  bool autoConfigAllowed(int nDevType) const;
  // Auto Config: the PC's network with the camera's host number, into the boxes.
  void fillAutoConfig(const PcNetwork &pc);

  // The boxes Apply's own checks name in a warning and put the focus in.
  NamedBox nameBox() const;
  QSpinBox *portBox() const;
  QLabel *portLabel() const;
  // The camera's pages as the pane shows them ("http://..."), empty when it has none.
  QString innerUrl() const;
  QString outerUrl() const;
  // The buttons whose jobs are the window's: on while the selected camera and its family allow
  // them and no wait of theirs runs (the cloud-ID button of a family without one says why).
  void setCloudIdEnabled(bool enabled);
  void setWirelessEnabled(bool enabled);
  bool wirelessEnabled() const;
  // "Log in…" for a camera whose details need its account and have not been read: shown with
  // why (`why`: none read yet, or what the last read met); hidden for `shown` false.
  void offerLogin(bool shown, const QString &why = {});
  // The word on the last set that only the search confirms (empty: none); `warning` for one
  // that did not come back.
  void showSetResult(const QString &text, bool warning);
  // The "Streams" tab, shown for standard cameras only; the window gives it the account.
  StreamsTab &streams() const { return *m_streams; }

Q_SIGNALS:
  void openInnerClicked();
  void openOuterClicked();
  void cloudIdClicked();
  void wirelessClicked();
  void loginClicked();

private:
  void clear();
  void fill(const TDevInfo *rec);
  void fillBoxes(const TDevInfo *rec);
  // The boxes as they stand.
  DetailsInput boxes() const;
  QList<Box> editedBoxes() const;
  void put(Box box, const DetailsInput &values);
  void mark(Box box);
  void unmark(Box box);
  void unmarkAll();
  // Drops the marks of boxes no longer edited (the user typed the filled value back).
  void updateMarks();
  void showOuterAddress(const TDevInfo &rec);
  void setPagesEnabled(bool enabled);
  // Keeps the boxes of settings the shown family's set does not carry off, with the reason.
  void lockUncarried();

  std::unique_ptr<Ui::DetailsPane> m_form;
  Ui::DetailsPane &ui; // the form
  QString m_ddnsDomainSuffix;
  bool m_dnsChoiceOwn = false; // the shown camera's DNS choice does not follow its address type
  int m_shownType = 0;         // the shown camera's family, 0 for none
  DetailsInput m_filled;       // what the boxes were last filled with
  bool m_filling = false;
  // A box marked "not sent": the marker in its field (line edits) and the tool tip it had.
  struct Mark
  {
    Box box;
    QPointer<QAction> marker;
    QString toolTip;
  };
  QList<Mark> m_marks;
  QString m_notSentText;
  QObject m_context; // the box signals' receiver, gone with the pane
  StreamsTab *m_streams = nullptr;
};
