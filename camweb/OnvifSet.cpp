#include "camweb/OnvifSet.h"

#include "core/OnvifData.h"
#include "core/RecordText.h"

using namespace WebExchange;

namespace {

// The record's word for "no address" in the gateway and DNS boxes.
QString addressOrNone(const QByteArray &text)
{
  const QString t = QString::fromLatin1(text).trimmed();
  return t == u"0.0.0.0" ? QString() : t;
}

SetOutcome stepOutcome(WebOutcome o)
{
  switch (o) {
  case WebOutcome::Answered:
    return SetOutcome::Acknowledged;
  case WebOutcome::LoginRefused:
    return SetOutcome::Refused;
  case WebOutcome::UnsupportedLogin:
    return SetOutcome::UnsupportedLogin;
  case WebOutcome::TimedOut:
    return SetOutcome::NoAnswer;
  default:
    return SetOutcome::Failed;
  }
}

// A failure's own words: the camera's fault text, else what the exchange says.
QString failureText(WebOutcome o, const QString &detail)
{
  return detail.isEmpty() ? OutcomeText(o) : detail;
}

} // namespace

OnvifSetter::OnvifSetter(const WebLimits &limits) : m_limits(limits) {}

OnvifSetter::~OnvifSetter()
{
  *m_alive = false;
}

WebCall &OnvifSetter::newCall(quint16 port)
{
  m_calls.push_back(std::make_unique<WebCall>(WebTarget{m_old.szIP, port, m_user, m_password}, m_limits));
  return *m_calls.back();
}

void OnvifSetter::start(const TDevInfo &old, const TDevInfo &changed, SetFields edited, const QString &user,
                        const QString &password, Hooks hooks)
{
  m_old = old;
  m_changed = changed;
  m_edited = edited;
  m_user = user.toUtf8();
  m_password = password.toUtf8();
  m_hooks = std::move(hooks);
  m_session = std::make_shared<OnvifExchange::Session>();
  if (const OnvifData *data = OnvifData::Of(old.familyData); data && !data->values().servicePath.isEmpty())
    m_session->servicePath = data->values().servicePath.toUtf8();
  // Every result comes from the call's event loop, never from here.
  ReadOnvifDeviceIn(newCall(old.Port), m_session, [this](const WebResult<OnvifDetails> &r) { onRead(r); });
}

void OnvifSetter::cancel()
{
  m_cancelled = true;
  if (!m_calls.empty())
    m_calls.back()->cancel();
}

void OnvifSetter::onRead(const WebResult<OnvifDetails> &read)
{
  if (m_cancelled || m_finished)
    return;
  switch (read.outcome) {
  case WebOutcome::Answered:
    break;
  case WebOutcome::LoginRefused:
    return finish(SetOutcome::Refused,
                  tr("the camera refused the user name or password; nothing was changed"));
  case WebOutcome::UnsupportedLogin:
    // The detail names what the camera asked for.
    return finish(SetOutcome::UnsupportedLogin, tr("%1; nothing was changed").arg(read.detail));
  case WebOutcome::TimedOut:
    return finish(SetOutcome::NoAnswer, tr("the camera did not answer; nothing was changed"));
  default:
    return finish(SetOutcome::NotSent, tr("the camera's settings could not be read (%1); nothing was sent")
                                           .arg(failureText(read.outcome, read.detail)));
  }
  QString whyNot;
  if (!makePlan(read.value, whyNot))
    return finish(SetOutcome::NotSent, whyNot);
  if (m_plan.isEmpty())
    return finish(SetOutcome::NothingToSend, tr("nothing to change: every value is the camera's own"));
  if (m_hooks.sent) {
    const std::weak_ptr<bool> alive = m_alive;
    m_hooks.sent();
    if (alive.expired() || m_cancelled)
      return;
  }
  send(0);
}

bool OnvifSetter::makePlan(const OnvifDetails &d, QString &whyNot)
{
  const TDevInfo &c = m_changed;
  m_plan.clear();

  // The name: the camera's Configurable scopes go back as they are, the name scope changed.
  // Compared as the record holds names (trimmed as the pane collects them).
  const QString cameraName = d.name().value_or(QString());
  if (c.szName.trimmed() != RecordBytes(c, cameraName).trimmed()) {
    const std::optional<QStringList> scopes =
        OnvifSoap::ScopesWithName(d.scopes, RecordText(c, c.szName).trimmed());
    if (!scopes) {
      whyNot = tr("the camera's name cannot be changed");
      return false;
    }
    m_plan.append(Planned(OnvifSoap::SetScopes(*scopes)));
  }

  // DNS: from DHCP, or the record's two servers followed by any further ones the camera has
  // (the record has room for two; a server nobody saw is not dropped). Search domains stay.
  QStringList servers;
  for (const QByteArray &s : {c.szDnsServer, c.szDnsServer2})
    if (const QString a = addressOrNone(s); !a.isEmpty())
      servers.append(a);
  if (!d.dns.fromDhcp)
    servers += d.dns.manual.mid(2);
  if (c.bDnsServerAuto != d.dns.fromDhcp || (!c.bDnsServerAuto && servers != d.dns.manual))
    m_plan.append(Planned(OnvifSoap::SetDNS(c.bDnsServerAuto, c.bDnsServerAuto ? QStringList() : servers,
                                            d.dns.searchDomains)));

  // The gateway: the record holds the first; further ones stay.
  const QString gateway = addressOrNone(c.szGateway);
  const QString cameraGateway = d.gateways.value(0) == u"0.0.0.0" ? QString() : d.gateways.value(0);
  if (gateway != cameraGateway) {
    QStringList gateways = d.gateways.mid(1);
    if (!gateway.isEmpty())
      gateways.prepend(gateway);
    m_plan.append(Planned(OnvifSoap::SetNetworkDefaultGateway(gateways)));
  }

  // The HTTP port: the camera's protocol list with the first HTTP port changed.
  const std::optional<quint16> httpPort = d.httpPort();
  if (!httpPort && c.Port != m_old.Port) {
    whyNot = tr("the camera reports no HTTP port that could be changed; nothing was sent");
    return false;
  }
  if (httpPort && c.Port != *httpPort) {
    QList<OnvifSoap::NetworkProtocol> protocols = d.protocols;
    for (OnvifSoap::NetworkProtocol &p : protocols)
      if (p.name == u"HTTP" && p.enabled && !p.ports.isEmpty()) {
        p.ports.first() = c.Port;
        break;
      }
    Planned step(OnvifSoap::SetNetworkProtocols(protocols));
    // Later requests follow the camera when its service answers on that port.
    if (m_old.Port == *httpPort)
      step.movesPort = c.Port;
    m_plan.append(step);
  }

  // The address last: it may take the camera away.
  const bool dhcp = c.IpAss == 1;
  if (dhcp) {
    if (!d.nic.dhcp)
      m_plan.append(Planned(OnvifSoap::SetNetworkInterfaces(d.nic.token, {true, {}, 0}), true));
  } else {
    const QString address = QString::fromLatin1(c.szIP).trimmed();
    const QString mask = QString::fromLatin1(c.szSubMask).trimmed();
    const std::optional<OnvifSoap::Ipv4Address> fixed = d.nic.manual;
    const std::optional<int> prefix = OnvifSoap::PrefixFromMask(mask);
    const bool same =
        !d.nic.dhcp && fixed && fixed->address == address && prefix && *prefix == fixed->prefixLength;
    if (!same) {
      if (!prefix) {
        whyNot = tr("the subnet mask %1 is not a valid mask; nothing was sent").arg(mask);
        return false;
      }
      m_plan.append(Planned(OnvifSoap::SetNetworkInterfaces(d.nic.token, {false, address, *prefix}), true));
    }
  }

  for (const Planned &p : std::as_const(m_plan))
    if (!p.body.ok()) {
      whyNot = tr("%1 cannot be sent (%2); nothing was sent").arg(p.body.operation, p.body.error);
      m_plan.clear();
      return false;
    }
  return true;
}

void OnvifSetter::send(qsizetype index)
{
  if (m_cancelled || m_finished)
    return;
  const Planned &p = m_plan.at(index);
  WebCall &call = *m_calls.back();
  if (p.interfaces) {
    OnvifExchange::Request<bool>(
        call, m_session, p.body, true, OnvifSoap::ReadSetNetworkInterfaces,
        [this, index](const WebResult<bool> &r) { onSent(index, r.outcome, r.detail, r.ok() && r.value); });
    return;
  }
  const QString operation = p.body.operation;
  OnvifExchange::Request<OnvifSoap::Done>(
      call, m_session, p.body, true,
      [operation](const QByteArray &xml) { return OnvifSoap::ReadSetReply(xml, operation); },
      [this, index](const WebResult<OnvifSoap::Done> &r) { onSent(index, r.outcome, r.detail, false); });
}

void OnvifSetter::onSent(qsizetype index, WebOutcome outcome, const QString &detail, bool rebootNeeded)
{
  if (m_cancelled || m_finished)
    return;
  const Planned &p = m_plan.at(index);
  if (outcome != WebOutcome::Answered)
    return fail({p.body.operation, stepOutcome(outcome), failureText(outcome, detail)});
  m_result.steps.append({p.body.operation, SetOutcome::Acknowledged, {}});
  if (p.movesPort) {
    // The camera serves on its new port from the next connection on; the session keeps its
    // clock offset and login challenge.
    newCall(*p.movesPort);
  }
  if (index + 1 < m_plan.size())
    return send(index + 1);
  if (!rebootNeeded)
    return succeed();
  // The camera asked for a restart: the user decides, on the event loop, after its answer.
  const std::weak_ptr<bool> alive = m_alive;
  const bool restartNow = m_hooks.confirmRestart && m_hooks.confirmRestart();
  if (alive.expired() || m_cancelled)
    return;
  if (!restartNow) {
    m_result.restartPending = true;
    return succeed();
  }
  restart();
}

void OnvifSetter::restart()
{
  // To where the camera answers now: its new address holds only after the restart.
  OnvifExchange::Request<QString>(
      *m_calls.back(), m_session, OnvifSoap::SystemReboot(), true, OnvifSoap::ReadSystemReboot,
      [this](const WebResult<QString> &r) {
        if (m_cancelled || m_finished)
          return;
        if (!r.ok()) {
          m_result.restartPending = true;
          return fail({OnvifSoap::SystemReboot().operation, stepOutcome(r.outcome),
                       failureText(r.outcome, r.detail)});
        }
        m_result.steps.append({OnvifSoap::SystemReboot().operation, SetOutcome::Acknowledged, {}});
        succeed();
      });
}

void OnvifSetter::succeed()
{
  QString reason = tr("the camera took every setting");
  if (m_result.restartPending)
    reason = tr("the camera took every setting; they take effect when it restarts");
  else if (!m_result.steps.isEmpty() && m_result.steps.last().operation == u"SystemReboot")
    reason = tr("the camera took every setting and is restarting");
  finish(SetOutcome::Acknowledged, reason);
}

void OnvifSetter::fail(const SetStep &step)
{
  m_result.steps.append(step);
  switch (step.outcome) {
  case SetOutcome::Refused:
    return finish(step.outcome,
                  tr("the camera refused the user name or password at %1; no later setting was sent")
                      .arg(step.operation));
  case SetOutcome::UnsupportedLogin:
    return finish(step.outcome, tr("%1 (at %2); no later setting was sent").arg(step.text, step.operation));
  case SetOutcome::NoAnswer:
    return finish(step.outcome, tr("the camera did not answer %1 (it may have taken it); no later setting "
                                   "was sent")
                                    .arg(step.operation));
  default:
    return finish(SetOutcome::Failed,
                  tr("the camera refused %1: %2; no later setting was sent").arg(step.operation, step.text));
  }
}

void OnvifSetter::finish(SetOutcome outcome, const QString &reason)
{
  if (m_finished)
    return;
  m_finished = true;
  m_result.outcome = outcome;
  m_result.reason = reason;
  if (m_hooks.done)
    m_hooks.done(m_result);
}
