#include "finder/WifiLauncher.h"

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "discovery/list/CameraName.h"
#include "finder/AccountPrompt.h"
#include "gui/AppTitle.h"
#include "gui/ModalSeam.h"
#include "gui/UserPrompts.h"
#include "wireless/WifiDialog.h"
#include "wireless/WifiDialogs.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Whether a TCP connection to host:port opens within `ms`, told on the event loop: the
// portable form of asking the system whether a URL can be reached.
void CheckReachable(QObject *context, const QByteArray &host, quint16 port, int ms,
                    std::function<void(bool)> done)
{
  auto *socket = new QTcpSocket(context);
  auto *timer = new QTimer(socket);
  auto ended = std::make_shared<bool>(false);
  auto finish = [socket, ended, done = std::move(done)](bool ok) {
    if (*ended)
      return;
    *ended = true;
    socket->abort();
    socket->deleteLater();
    done(ok);
  };
  QObject::connect(socket, &QTcpSocket::connected, socket, [finish] { finish(true); });
  QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [finish] { finish(false); });
  QObject::connect(timer, &QTimer::timeout, socket, [finish] { finish(false); });
  timer->setSingleShot(true);
  timer->start(ms);
  socket->connectToHost(QHostAddress(QString::fromLatin1(host)), port);
}

} // namespace

WifiLauncher::WifiLauncher(QWidget &window, const AppConfig &config, Texts texts)
    : m_window(window), m_config(config), m_texts(std::move(texts))
{}

WifiLauncher::~WifiLauncher() = default;

void WifiLauncher::start(const TDevInfo &rec)
{
  if (m_busy || !FamilyWebOf(rec.nDevType) || !IsValidIPv4(rec.szIP))
    return;
  m_busy = true;
  Q_EMIT busyChanged();
  setWaiting(true);
  CheckReachable(this, rec.szIP, rec.Port, WebLimits::FromConfig(m_config).connectMs,
                 [this, rec](bool ok) { reachable(rec, ok); });
}

void WifiLauncher::reachable(const TDevInfo &rec, bool ok)
{
  setWaiting(false);
  if (!ok) {
    ShowMsgBox(&m_window,
               m_texts.cannotConnect +
                   QStringLiteral(" http://%1:%2").arg(QString::fromLatin1(rec.szIP)).arg(rec.Port),
               ApplicationTitle(), MsgBox::Ok);
    return end();
  }
  const std::optional<Account> account =
      AskAccount(&m_window, rec, AccountUse::Wireless, m_config.defaultDevicePassword);
  if (!account)
    return end();
  const WebTarget target{rec.szIP, rec.Port, ToAnsi(account->user.trimmed()), ToAnsi(account->password)};
  // K8 and W prove the account by setting the name to itself, only with the whole name.
  const std::optional<QByteArray> name = FullCameraName(rec);
  WebCall &call = m_call.start(target, WebLimits::FromConfig(m_config));
  setWaiting(true);
  // start() let only a family with web exchanges through.
  FamilyWebOf(rec.nDevType)->probeLogin(call, name, [this, rec, target](const WebResult<Nothing> &r) {
    m_call.drop();
    probed(rec, target, r.outcome);
  });
}

void WifiLauncher::probed(const TDevInfo &rec, const WebTarget &target, WebOutcome outcome)
{
  setWaiting(false);
  if (outcome == WebOutcome::Answered)
    openDialog(rec.nDevType, target);
  else if (outcome == WebOutcome::LoginRefused)
    ShowMsgBox(nullptr, m_texts.wrongAccount, m_texts.reminderCaption, MsgBox::Ok | MsgBox::IconError);
  else
    // A camera that does not answer the probe is said so, not left looking as if nothing was clicked.
    ShowMsgBox(&m_window, m_texts.cannotOpen.arg(OutcomeText(outcome)), m_texts.warningCaption,
               MsgBox::Ok | MsgBox::IconWarning);
  end();
}

void WifiLauncher::openDialog(int nDevType, const WebTarget &target)
{
  const std::unique_ptr<TWifiDialog> dialog = MakeWifiDialog(nDevType, &m_window);
  if (!dialog)
    return;
  dialog->setRemoteurl(target.host);
  dialog->setPort(target.port);
  dialog->setUser(target.user);
  dialog->setPwd(target.password);
  dialog->setLimits(WebLimits::FromConfig(m_config));
  RunModal(*dialog);
}

void WifiLauncher::setWaiting(bool waiting)
{
  if (waiting)
    m_wait.begin();
  else
    m_wait.end();
}

void WifiLauncher::end()
{
  setWaiting(false);
  m_busy = false;
  Q_EMIT busyChanged();
}
