#include "wireless/WifiDialog.h"

#include "core/AnsiCodec.h"
#include "gui/UserPrompts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A caption as a name: without its accelerator marks and a closing colon.
QString plainLabel(QString text)
{
  text.remove(u'&');
  text = text.trimmed();
  // Accepts the ASCII and the full-width colon, so "&Key:" becomes "Key".
  while (text.endsWith(u':') || text.endsWith(u'\uFF1A'))
    text.chop(1);
  return text;
}

} // namespace

TWifiDialog::TWifiDialog(QWidget *parent) : QDialog(parent) {}

// A dialog closed while it waits (the opener went away) ends the wait with the busy state.
TWifiDialog::~TWifiDialog() = default;

void TWifiDialog::showEvent(QShowEvent *event)
{
  QDialog::showEvent(event);
  if (!m_shown) {
    // Set before the read starts, so hiding and showing the dialog again does not read over what
    // the user typed.
    m_shown = true;
    FormShow();
  }
}

void TWifiDialog::setSendControls(QAbstractButton *send, QLabel *status)
{
  m_send = send;
  m_status = status;
  updateSendState();
}

void TWifiDialog::markUnknown(QWidget *control)
{
  if (auto *combo = qobject_cast<QComboBox *>(control)) {
    combo->setCurrentIndex(-1);
  } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
    // Setting this state also switches the box to three states; markKnown() switches it back, so
    // that later clicks only toggle between on and off.
    box->setCheckState(Qt::PartiallyChecked); // read as "mixed" by screen readers
  } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
    // An exclusive group refuses to uncheck its checked button: it leaves the group meanwhile.
    const QWidget *box = radio->parentWidget();
    // Any button of the group may be the checked one, so all radio buttons directly under the same
    // parent are searched, not just the one passed in.
    for (QRadioButton *r : box->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
      if (r->autoExclusive() && r->isChecked()) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
      }
    }
  }
  m_unknown.insert(control);
  updateSendState();
}

void TWifiDialog::markKnown(QWidget *control)
{
  if (auto *box = qobject_cast<QCheckBox *>(control))
    box->setTristate(false);
  m_unknown.remove(control);
  updateSendState();
}

void TWifiDialog::showIndex(QComboBox *combo, std::optional<int> index)
{
  // A missing, negative or too large index counts as not reported: with four items only 0 to 3 are
  // taken.
  if (index && *index >= 0 && *index < combo->count()) {
    combo->setCurrentIndex(*index);
    markKnown(combo);
  } else {
    markUnknown(combo);
  }
}

void TWifiDialog::watchChoice(QWidget *control, QWidget *value)
{
  QWidget *target = value ? value : control;
  // These signals come from the user's actions, not from setCurrentIndex(), setText() or
  // setChecked(). Code that fills a control must therefore call markKnown() itself.
  if (auto *combo = qobject_cast<QComboBox *>(control))
    connect(combo, &QComboBox::activated, this, [this, target] { markKnown(target); });
  else if (auto *edit = qobject_cast<QLineEdit *>(control))
    connect(edit, &QLineEdit::textEdited, this, [this, target] { markKnown(target); });
  else if (auto *button = qobject_cast<QAbstractButton *>(control))
    connect(button, &QAbstractButton::clicked, this, [this, target] { markKnown(target); });
}

QString TWifiDialog::labelOf(const QWidget *control) const
{
  if (const auto *button = qobject_cast<const QAbstractButton *>(control);
      button && !button->text().isEmpty())
    return plainLabel(button->text());
  for (const QLabel *label : findChildren<QLabel *>())
    if (label->buddy() == control)
      return plainLabel(label->text());
  return control->accessibleName();
}

QString TWifiDialog::sendBlockedReason() const
{
  if (!m_refused.isEmpty())
    return m_refused;
  QString own = ownBlockedReason();
  if (!own.isEmpty())
    return own;
  QStringList missing;
  for (const SentValue &v : sentValues()) {
    if (!v.control || isKnown(v.control))
      continue;
    const QString label = v.label.isEmpty() ? labelOf(v.control) : v.label;
    if (!missing.contains(label))
      missing << label;
  }
  if (missing.isEmpty())
    return {};
  return tr("Set needs values that the camera did not report: %1. Please choose them first.")
      .arg(missing.join(QStringLiteral(", ")));
}

void TWifiDialog::updateSendState()
{
  // Controls may be marked before setSendControls() has run; there is no button to update yet.
  if (!m_send)
    return;
  const QString why = sendBlockedReason();
  const bool waiting = isWaiting();
  m_send->setEnabled(!waiting && why.isEmpty());
  // A disabled Set says why, on the status line and to whoever asks the button.
  const QString text = waiting ? tr("Waiting for the camera...") : why;
  m_send->setToolTip(text);
  m_send->setAccessibleDescription(text);
  if (m_status) {
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
  }
}

void TWifiDialog::accountRefused(const QString &reason)
{
  m_refused = reason;
  updateSendState();
}

bool TWifiDialog::readyToSend()
{
  if (isWaiting())
    return false;
  // Brings the button and status line up to date first, so a refusal here is explained on screen.
  updateSendState();
  return sendBlockedReason().isEmpty();
}

bool TWifiDialog::fitsCodePage(const QList<SentValue> &texts, const QString &caption)
{
  for (const SentValue &v : texts) {
    auto *edit = qobject_cast<QLineEdit *>(v.control);
    // Stops at the first text that does not fit, so the user gets one message and the focus lands
    // on that field.
    if (!edit || FitsAnsi(edit->text()))
      continue;
    const QString label = v.label.isEmpty() ? labelOf(edit) : v.label;
    ShowMsgBox(this,
               tr("\"%1\" holds characters that the code page %2 cannot carry: the camera would receive "
                  "another text. Please change it.")
                   .arg(label, AnsiCodec::instance().codePageName()),
               caption, MsgBox::Ok | MsgBox::IconWarning);
    edit->setFocus();
    return false;
  }
  return true;
}

WebCall *TWifiDialog::beginWait(const QList<QWidget *> &blocked)
{
  if (!m_busy.begin(blocked))
    return nullptr;
  // Created at the first wait rather than in the constructor, so that the address, account and
  // limits set in between are used.
  if (!m_call)
    m_call = std::make_unique<WebCall>(m_target, m_limits);
  updateSendState();
  return m_call.get();
}

void TWifiDialog::endWait()
{
  // The busy state must end before the update, which would otherwise still find the dialog waiting
  // and keep the button off.
  m_busy.end();
  updateSendState();
}

void TWifiDialog::btncancelClick()
{
  // The first press during an exchange only stops it and leaves the dialog open; a press when
  // nothing runs closes it.
  if (isWaiting() && m_call) {
    m_call->cancel();
    return;
  }
  reject();
}

void TWifiDialog::reject()
{
  if (isWaiting() && m_call)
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
    return;
  case WebOutcome::Cancelled:
    // A read changes nothing; a set's request may have reached the camera before the wait for
    // its answer was cancelled.
    if (step != Step::Set)
      return;
    text =
        tr("Sent, not confirmed: the wait for the camera's answer was cancelled, and it may have taken the "
           "new settings.");
    break;
  case WebOutcome::LoginRefused:
    text = refused.isEmpty() ? wrongAccountText() : refused;
    icon = MsgBox::IconError;
    break;
  case WebOutcome::TimedOut:
    text = tr("The camera did not answer in time.");
    break;
  case WebOutcome::UnsupportedLogin:
    text = tr("The camera asks for a login method this tool does not support.");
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

void TWifiDialog::forgetKeysFor(const QLineEdit *ssidBox, const QString &chosen,
                                const QList<QLineEdit *> &keys)
{
  if (chosen == ssidBox->text())
    return;
  for (QLineEdit *key : keys)
    key->clear();
}

void TWifiDialog::setIndex(QComboBox *combo, int index)
{
  // Unlike showIndex(), this leaves the known state alone, so it suits controls that are not sent.
  // With three items, 2 is selected, while 3 or -1 clears the selection.
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void TWifiDialog::nameFor(QWidget *control, const QString &name)
{
  QString plain = name;
  control->setAccessibleName(plain.remove(u'&'));
}
