#pragma once

#include "camweb/WebCall.h"
#include "camweb/WebTypes.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <memory>

class QAbstractButton;
class QComboBox;

// What the four wireless dialogs share. The opener sets the camera's address, port and
// account, then runs the dialog modally; the dialog reads the camera's settings when it is
// first shown. Every exchange runs on the event loop, one at a time: meanwhile the cursor is
// busy, the buttons that would start another are disabled, and Cancel (or closing the window)
// stops the exchange first. A camera that stays silent ends in a message once the time-out
// runs out. The account lives only as long as the dialog and is never shown or logged.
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
  bool isWaiting() const { return m_waiting; }

public Q_SLOTS:
  // The Cancel button: stops a running exchange, otherwise closes the dialog.
  void btncancelClick();
  void reject() override;

protected:
  enum class Step { Read, Scan, Set };

  void showEvent(QShowEvent *event) override;
  // Reads the camera's settings; runs once, when the dialog is first shown.
  virtual void FormShow() = 0;

  // Starts waiting for the camera: busy cursor, `blocked` disabled until endWait(). Returns
  // the one connection of this dialog; nothing when an exchange runs already.
  WebCall *beginWait(const QList<QWidget *> &blocked);
  void endWait();

  // Says in words why an exchange failed; says nothing for a cancelled one. `refused` is the
  // dialog's own text for a refused account.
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

  // An index the combo does not have leaves it without a selection.
  static void setIndex(QComboBox *combo, int index);
  // Names a control without a caption for screen readers (and black-box checks).
  static void nameFor(QWidget *control, const QString &name);

  WebTarget m_target;
  WebLimits m_limits;

private:
  std::unique_ptr<WebCall> m_call;
  QList<QPointer<QWidget>> m_blocked;
  bool m_waiting = false;
  bool m_shown = false;
};
