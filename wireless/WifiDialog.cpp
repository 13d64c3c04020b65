#include "wireless/WifiDialog.h"

#include "gui/UserPrompts.h"

#include <QApplication>
#include <QComboBox>

TWifiDialog::TWifiDialog(QWidget *parent) : QDialog(parent) {}

TWifiDialog::~TWifiDialog()
{
  // Closed while waiting (the opener went away): the cursor must not stay busy.
  if (m_waiting)
    QApplication::restoreOverrideCursor();
}

void TWifiDialog::showEvent(QShowEvent *event)
{
  QDialog::showEvent(event);
  if (!m_shown) {
    m_shown = true;
    FormShow();
  }
}

WebCall *TWifiDialog::beginWait(const QList<QWidget *> &blocked)
{
  if (m_waiting)
    return nullptr;
  if (!m_call)
    m_call = std::make_unique<WebCall>(m_target, m_limits);
  m_waiting = true;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  m_blocked.clear();
  for (QWidget *w : blocked) {
    if (w->isEnabled()) {
      m_blocked.append(w);
      w->setEnabled(false);
    }
  }
  return m_call.get();
}

void TWifiDialog::endWait()
{
  if (!m_waiting)
    return;
  m_waiting = false;
  QApplication::restoreOverrideCursor();
  for (const QPointer<QWidget> &w : std::as_const(m_blocked))
    if (w)
      w->setEnabled(true);
  m_blocked.clear();
}

void TWifiDialog::btncancelClick()
{
  if (m_waiting && m_call) {
    m_call->cancel();
    return;
  }
  reject();
}

void TWifiDialog::reject()
{
  if (m_waiting && m_call)
    m_call->cancel();
  QDialog::reject();
}

QString TWifiDialog::noAccessPointsText() const
{
  return tr("No access points found.");
}

QString TWifiDialog::notConfirmedText() const
{
  return tr("The camera did not confirm the new settings; they may not have been applied.");
}

QString TWifiDialog::wrongAccountText() const
{
  return tr("Username or password is wrong!");
}

QString TWifiDialog::notAppliedText() const
{
  return tr("Shown as the camera reports it; this dialog does not change it.");
}

QString TWifiDialog::chooseSecurityText() const
{
  return tr("Please choose the security type.");
}

void TWifiDialog::reportFailure(const WebResult<Nothing> &r, Step step, const QString &refused,
                                const QString &caption)
{
  QString text;
  unsigned icon = MsgBox::IconWarning;
  switch (r.outcome) {
  case WebOutcome::Answered:
  case WebOutcome::Cancelled:
    return;
  case WebOutcome::LoginRefused:
    text = refused.isEmpty() ? wrongAccountText() : refused;
    icon = MsgBox::IconError;
    break;
  case WebOutcome::TimedOut:
    text = tr("The camera did not answer in time.");
    break;
  case WebOutcome::ConnectionRefused:
  case WebOutcome::Unreachable:
  case WebOutcome::InvalidHost:
    text = tr("The camera cannot be reached.");
    break;
  case WebOutcome::WrongAnswer:
  case WebOutcome::TooLarge:
  case WebOutcome::InvalidRequest:
    text = step == Step::Read   ? tr("The camera's wireless settings could not be read.")
           : step == Step::Scan ? tr("The camera's list of access points could not be read.")
                                : notConfirmedText();
    break;
  }
  ShowMsgBox(this, text, caption, MsgBox::Ok | icon);
}

void TWifiDialog::setIndex(QComboBox *combo, int index)
{
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void TWifiDialog::nameFor(QWidget *control, const QString &name)
{
  QString plain = name;
  control->setAccessibleName(plain.remove(u'&'));
}
