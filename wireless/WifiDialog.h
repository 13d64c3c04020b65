#pragma once

#include "camweb/WebCall.h"
#include "camweb/WebTypes.h"
#include "gui/BusyState.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

// What the four wireless dialogs share. The opener sets the camera's address, port and
// account, then runs the dialog modally; the dialog reads the camera's settings when it is
// first shown. Every exchange runs on the event loop, one at a time: meanwhile the cursor is
// busy, the buttons that would start another are disabled, the status line says that the
// dialog waits, and Cancel (or closing the window) stops the exchange first. A camera that
// stays silent ends in a message once the time-out runs out. The account lives only as long
// as the dialog and is never shown or logged.
//
// Set never sends a value that the camera did not report and the user did not choose: each
// value Set sends is "unknown" until the read reports it or the user changes its control, and
// Set stays disabled while any is unknown, the status line naming them.
class TWifiDialog : public QDialog
{
  Q_OBJECT

public:
  explicit TWifiDialog(QWidget *parent = nullptr);
  ~TWifiDialog() override;

  void setRemoteurl(const QByteArray &host) { m_target.host = host; }
  void setPort(quint16 port) { m_target.port = port; }
  void setUser(const QByteArray &user) { m_target.user = user; }
  void setPwd(const QByteArray &password) { m_target.password = password; }
  void setLimits(const WebLimits &limits) { m_limits = limits; }

  // True while an exchange with the camera runs.
  bool isWaiting() const { return m_busy.active(); }
  // Why Set cannot send now; empty when it can.
  QString sendBlockedReason() const;

public Q_SLOTS:
  // The Cancel button: stops a running exchange, otherwise closes the dialog.
  void btncancelClick();
  void reject() override;

protected:
  enum class Step { Read, Scan, Set };

  // One value that Set sends: its control and the name the user knows it by (the control's
  // label when empty).
  struct SentValue
  {
    SentValue(QWidget *c, QString l = {}) : control(c), label(std::move(l)) {}
    QWidget *control;
    QString label;
  };

  void showEvent(QShowEvent *event) override;
  // Reads the camera's settings; runs once, when the dialog is first shown.
  virtual void FormShow() = 0;
  // The values the next Set sends under the current choices.
  virtual QList<SentValue> sentValues() const = 0;
  // A reason of the dialog's own that keeps Set from sending; empty when there is none.
  virtual QString ownBlockedReason() const { return {}; }

  // The Set button and the status line; each dialog calls this once, after setupUi.
  void setSendControls(QAbstractButton *send, QLabel *status);
  // Shows the control as nothing chosen (a combo without selection, a half-checked box, a
  // radio group without a choice) until the camera reports it or the user chooses.
  void markUnknown(QWidget *control);
  void markKnown(QWidget *control);
  bool isKnown(const QWidget *control) const { return !m_unknown.contains(control); }
  // A combo's index from the camera or from a chosen access point: known when the combo has
  // it, otherwise left without a selection.
  void showIndex(QComboBox *combo, std::optional<int> index);
  // The user's changes to `control` make `value` (the control itself by default; the first
  // button of a radio group) known.
  void watchChoice(QWidget *control, QWidget *value = nullptr);
  // Enables Set exactly when nothing waits and nothing keeps it back, and shows why not.
  void updateSendState();
  // The camera refused the account: Set stays off for good, the status line says why.
  void accountRefused(const QString &reason);
  // The check at the start of a Set handler (reachable without its button): false when Set
  // may not send now; the status line says why.
  bool readyToSend();
  // False, after a message naming the field and the code page, when a text would not reach
  // the camera as typed (raw requests carry the configured code page's bytes).
  bool fitsCodePage(const QList<SentValue> &texts, const QString &caption);
  // The name a control is known by: its own caption, or the label that names it.
  QString labelOf(const QWidget *control) const;

  // Starts waiting for the camera: busy cursor, `blocked` disabled until endWait(), Set off.
  // Returns the one connection of this dialog; nothing when an exchange runs already.
  WebCall *beginWait(const QList<QWidget *> &blocked);
  void endWait();

  // Says in words why an exchange failed; says nothing for a cancelled read or scan, and "sent,
  // not confirmed" for a cancelled set. `refused` is the dialog's own text for a refused account.
  void reportFailure(const WebResult<Nothing> &r, Step step, const QString &refused, const QString &caption);
  template <typename T>
  void reportFailure(const WebResult<T> &r, Step step, const QString &refused, const QString &caption)
  {
    reportFailure(WebResult<Nothing>{r.outcome, r.detail, {}}, step, refused, caption);
  }
  QString noAccessPointsText() const;
  QString notConfirmedText() const;
  QString wrongAccountText() const;
  // Tool tip of a control that shows what the camera reports but is not sent.
  QString notAppliedText() const;
  QString chooseSecurityText() const;

  // Before an access point chosen in the list fills the SSID box: when it names another network
  // than the box does, the key boxes are emptied, so one network's key never goes to another.
  static void forgetKeysFor(const QLineEdit *ssidBox, const QString &chosen, const QList<QLineEdit *> &keys);
  // An index the combo does not have leaves it without a selection.
  static void setIndex(QComboBox *combo, int index);
  // Names a control without a caption for screen readers (and black-box checks).
  static void nameFor(QWidget *control, const QString &name);

  WebTarget m_target;
  WebLimits m_limits;

private:
  std::unique_ptr<WebCall> m_call;
  BusyState m_busy;
  QPointer<QAbstractButton> m_send;
  QPointer<QLabel> m_status;
  QSet<const QWidget *> m_unknown;
  QString m_refused;
  bool m_shown = false;
};
