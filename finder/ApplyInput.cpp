#include "finder/ApplyInput.h"

#include "core/RecordText.h"
#include "discovery/list/DeviceList.h"
#include "discovery/set/ApplyDetails.h"
#include "discovery/set/SetConflicts.h"
#include "finder/DetailsReader.h"
#include "finder/InputChecks.h"
#include "gui/SetWarning.h"
#include "gui/UserPrompts.h"
#include "hostnet/AdapterInventory.h"

#include <QLineEdit>
#include <QSpinBox>

#include <vector>

ApplyInput::ApplyInput(QWidget &window, DetailsPane &pane, Texts texts)
    : m_window(window), m_pane(pane), m_texts(std::move(texts))
{}

std::optional<ApplyInput::Planned> ApplyInput::read(const TDevInfo &old, const DeviceList &list)
{
  // The boxes the user has not edited carry the record as listed now.
  m_pane.refresh(old);
  const SetFields edited = m_pane.edited();
  if (!edited)
    return Planned{old, edited}; // the set flow says there is nothing to change
  TDevInfo n = old;
  if (!collect(n))
    return std::nullopt;
  const std::vector<SetProblem> problems = CheckPlannedSet(old, n, &list, PcAddressesNow());
  if (!ConfirmSetDespite(&m_window, problems, m_texts.warningCaption))
    return std::nullopt;
  return Planned{n, edited};
}

void ApplyInput::keepTyped(const TDevInfo &camera)
{
  m_appliedCamera = camera;
  m_appliedTyped = m_pane.typedEdits();
}

void ApplyInput::putBack(const TDevInfo &camera)
{
  if (m_appliedTyped && DetailsReader::sameCamera(camera, m_appliedCamera))
    m_pane.restoreTyped(*m_appliedTyped);
  m_appliedTyped.reset();
}

void ApplyInput::refuse(QWidget *box, const QString &text)
{
  ShowMsgBox(&m_window, text, m_texts.warningCaption, MsgBox::Ok | MsgBox::IconWarning);
  box->setFocus();
}

bool ApplyInput::collect(TDevInfo &n)
{
  const TDevInfo old = n;
  // Names of a code-page family travel as code-page bytes: a character the code page lacks
  // would reach the camera as another one. A name left as the camera sent it goes back byte
  // for byte.
  if (m_pane.nameBox().edit->text() != RecordText(old, old.szName) &&
      !TextsFitRecords(&m_window, m_texts.warningCaption, {m_pane.nameBox()}, {old.nDevType}))
    return false;
  DetailsInput in = m_pane.typed(old);
  if (::CollectDetails(n, in) != CollectResult::Ok) {
    refuse(m_pane.portBox(), m_texts.enterHttpPort);
    return false;
  }
  // Port 0 would take the camera's web server off the network.
  if (n.Port == 0) {
    refuse(m_pane.portBox(), tr("请输入有效的端口 (1-65535): %1").arg(FieldName(m_pane.portLabel())));
    return false;
  }
  m_pane.showSentSecondDns(in.dns2);
  if (const std::optional<NamedBox> bad = m_pane.firstBadAddress(old)) {
    // A typo would move the camera to an address nobody can reach.
    refuse(bad->edit, tr("请输入有效的IP地址: %1").arg(FieldName(bad->label)));
    return false;
  }
  return true;
}
