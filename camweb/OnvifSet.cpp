#include "camweb/OnvifSet.h"

#include "core/AddressText.h"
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

// A request that was written and got no answer (none in time, or the connection closed
// before one: cameras that change their address do that) may have been taken.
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
  case WebOutcome::Unreachable:
    return SetOutcome::NoAnswer;
  default:
    return SetOutcome::Failed;
  }
}

// The DNS servers as the record holds them: the first two with "0.0.0.0" meaning none, then
// any further ones.
QStringList recordStyleServers(const QStringList &servers)
{
  QStringList out;
  for (qsizetype i = 0; i < servers.size(); ++i)
    if (i >= 2 || servers[i].trimmed() != u"0.0.0.0")
      out.append(servers[i].trimmed());
  return out;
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
  m_port = port;
  m_calls.push_back(std::make_unique<WebCall>(WebTarget{m_host, port, m_user, m_password}, m_limits));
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
  // Every request goes where the device service was found; the record's port is the HTTP port
  // the camera reports, which need not be the service's.
  m_host = old.szIP;
  quint16 port = old.Port;
  if (const std::optional<ServiceEndpoint> at = old.familyData ? old.familyData->service() : std::nullopt) {
    m_host = at->host;
    port = at->port;
  }
  // Every result comes from the call's event loop, never from here.
  newCall(port);
  checkEndpoint();
}

void OnvifSetter::checkEndpoint()
{
  const OnvifData *data = OnvifData::Of(m_old.familyData);
  const QString endpoint = data ? data->values().endpoint : QString();
  // Readable without the account: another device at this address never gets the login.
  OnvifExchange::Request<QString>(
      *m_calls.back(), m_session, OnvifSoap::GetEndpointReference(), false, OnvifSoap::ReadEndpointReference,
      [this, endpoint](const WebResult<QString> &r) {
        if (m_cancelled || m_finished)
          return;
        if (r.outcome == WebOutcome::TimedOut)
          return finish(SetOutcome::NoAnswer, tr("the camera did not answer; nothing was changed"));
        if (!endpoint.isEmpty() && r.ok()) {
          if (!OnvifSoap::SameEndpoint(r.value, endpoint))
            return finish(SetOutcome::NotSent, anotherDevice());
          m_identified = true;
        } else if (!endpoint.isEmpty() && answeredThere(r.outcome)) {
          // A device service without the operation (or behind the account): its discovery
          // names the endpoint instead.
          return probeEndpoint(endpoint);
        }
        read();
      });
}

bool OnvifSetter::answeredThere(WebOutcome outcome)
{
  switch (outcome) {
  case WebOutcome::Answered:
  case WebOutcome::LoginRefused:
  case WebOutcome::WrongAnswer:
  case WebOutcome::TooLarge:
  case WebOutcome::UnsupportedLogin:
    return true;
  case WebOutcome::TimedOut:
  case WebOutcome::ConnectionRefused:
  case WebOutcome::Unreachable:
  case WebOutcome::InvalidHost:
  case WebOutcome::InvalidRequest:
  case WebOutcome::Cancelled:
    return false;
  }
  return false;
}

void OnvifSetter::probeEndpoint(const QString &endpoint)
{
  if (!m_hooks.probeEndpoints)
    return read();
  const std::weak_ptr<bool> alive = m_alive;
  m_hooks.probeEndpoints(m_host, [this, alive, endpoint](const QStringList &heard) {
    if (alive.expired() || m_cancelled || m_finished)
      return;
    const bool same = std::any_of(heard.begin(), heard.end(),
                                  [&](const QString &e) { return OnvifSoap::SameEndpoint(e, endpoint); });
    if (same)
      m_identified = true;
    else if (!heard.isEmpty())
      return finish(SetOutcome::NotSent, anotherDevice());
    // No answer: the MAC and serial number of the first read decide.
    read();
  });
}

void OnvifSetter::read()
{
  ReadOnvifDeviceIn(*m_calls.back(), m_session, [this](const WebResult<OnvifDetails> &d) { onRead(d); });
}

QString OnvifSetter::anotherDevice()
{
  return tr("another device answers at this address; nothing was sent");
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
  checkIdentity(read.value);
}

void OnvifSetter::checkIdentity(const OnvifDetails &read)
{
  if (m_identified)
    return planAndSend(read);
  // Without an endpoint reference: the MAC and serial number of the first read.
  const bool macMatches =
      !m_old.szFmtMac.isEmpty() && std::any_of(read.interfaces.begin(), read.interfaces.end(),
                                               [this](const OnvifSoap::NetworkInterface &n) {
                                                 return NormalizeMac(n.mac.toLatin1()) == m_old.szFmtMac;
                                               });
  if (macMatches && RecordBytes(m_old, read.device.serial) == m_old.szSN)
    return planAndSend(read);
  finish(SetOutcome::NotSent, anotherDevice());
}

void OnvifSetter::planAndSend(const OnvifDetails &read)
{
  QString whyNot;
  if (!makePlan(read, whyNot))
    return finish(SetOutcome::NotSent, whyNot);
  if (m_plan.isEmpty() && !m_notSent.isEmpty())
    return finish(SetOutcome::NotSent, tr("%1; nothing was sent").arg(m_notSent));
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
  m_notSent.clear();

  // The name: the camera's Configurable scopes go back as they are, the name scope changed.
  // Compared as the record holds names (trimmed as the pane collects them).
  const QString cameraName = d.name().value_or(QString());
  if (m_edited.testFlag(SetField::Name) && c.szName.trimmed() != RecordBytes(c, cameraName).trimmed()) {
    const std::optional<QStringList> scopes =
        OnvifSoap::ScopesWithName(d.scopes, RecordText(c, c.szName).trimmed());
    if (!scopes) {
      whyNot = tr("the camera's name cannot be changed");
      return false;
    }
    m_plan.append(Planned(OnvifSoap::SetScopes(*scopes)));
  }

  // DNS: from DHCP, or the record's two servers followed by any further ones the camera has
  // (the record has room for two; a server nobody saw is not dropped). Compared as the record
  // reads the camera's list, so a listed "0.0.0.0" is no difference. Search domains and IPv6
  // servers stay.
  if (m_edited.testFlag(SetField::Dns)) {
    QStringList servers;
    for (const QByteArray &s : {c.szDnsServer, c.szDnsServer2})
      if (const QString a = addressOrNone(s); !a.isEmpty())
        servers.append(a);
    if (!d.dns.fromDhcp)
      servers += d.dns.manual.mid(2);
    if (c.bDnsServerAuto != d.dns.fromDhcp ||
        (!c.bDnsServerAuto && servers != recordStyleServers(d.dns.manual)))
      m_plan.append(Planned(OnvifSoap::SetDNS(c.bDnsServerAuto, c.bDnsServerAuto ? QStringList() : servers,
                                              d.dns.searchDomains, d.dns.manualIpv6)));
  }

  // The gateway: the record holds the first; further ones and the IPv6 ones stay.
  if (m_edited.testFlag(SetField::Gateway)) {
    const QString gateway = addressOrNone(c.szGateway);
    const QString cameraGateway = d.gateways.value(0) == u"0.0.0.0" ? QString() : d.gateways.value(0);
    if (gateway != cameraGateway) {
      QStringList gateways = d.gateways.mid(1);
      if (!gateway.isEmpty())
        gateways.prepend(gateway);
      m_plan.append(Planned(OnvifSoap::SetNetworkDefaultGateway(gateways, d.gatewaysIpv6)));
    }
  }

  // The HTTP port: the camera's protocol list with the first HTTP port changed.
  const std::optional<quint16> httpPort = d.httpPort();
  if (m_edited.testFlag(SetField::Port)) {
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
      // Later requests follow the camera when its device service answers on that port.
      if (m_port == *httpPort)
        step.movesPort = c.Port;
      m_plan.append(step);
    }
  }

  // The address last: it may take the camera away. Only the interface that holds the found
  // address is changed, and of its fixed addresses only the found one.
  const SetFields addressFields = SetField::Address | SetField::Mask | SetField::Dhcp;
  if (m_edited & addressFields) {
    const QString found = QString::fromLatin1(m_host);
    const std::optional<QString> cameraMask = d.mask();
    const bool dhcp = m_edited.testFlag(SetField::Dhcp) ? c.IpAss == 1 : d.nic.dhcp;
    const QString address =
        m_edited.testFlag(SetField::Address) ? QString::fromLatin1(c.szIP).trimmed() : found;
    const QString mask = m_edited.testFlag(SetField::Mask) ? QString::fromLatin1(c.szSubMask).trimmed()
                                                           : cameraMask.value_or(QString());
    const std::optional<int> prefix = OnvifSoap::PrefixFromMask(mask);
    if (!d.carriesFound) {
      const bool asked = address != found || dhcp != d.nic.dhcp || (cameraMask && mask != *cameraMask);
      if (asked) {
        const std::optional<OnvifSoap::Ipv4Address> own = d.address();
        m_notSent = tr("the camera reports its address as %1, not %2 where it was found (NAT or port "
                       "forwarding): its address, mask and DHCP cannot be changed from here")
                        .arg(own ? own->address : QStringLiteral("0.0.0.0"), found);
      }
    } else if (dhcp) {
      if (!d.nic.dhcp)
        m_plan.append(Planned(OnvifSoap::SetNetworkInterfaces(d.nic.token, {true, {}, 0}), true));
    } else {
      // The fixed addresses as they are, the found one (else the first) replaced.
      QList<std::pair<QString, int>> fixed;
      qsizetype at = 0;
      for (qsizetype i = 0; i < d.nic.manualAll.size(); ++i) {
        fixed.append({d.nic.manualAll[i].address, d.nic.manualAll[i].prefixLength});
        if (d.nic.manualAll[i].address == found)
          at = i;
      }
      std::pair<QString, int> wanted{address, prefix.value_or(-1)};
      // An unedited mask is the one of the address being changed.
      if (!m_edited.testFlag(SetField::Mask) && !d.nic.dhcp && !fixed.isEmpty())
        wanted.second = fixed[at].second;
      const bool same = !d.nic.dhcp && !fixed.isEmpty() && fixed[at] == wanted;
      if (!same) {
        if (wanted.second < 0) {
          whyNot = tr("the subnet mask %1 is not a valid mask; nothing was sent").arg(mask);
          return false;
        }
        if (d.nic.dhcp || fixed.isEmpty())
          fixed = {wanted};
        else
          fixed[at] = wanted;
        OnvifSoap::Ipv4Setting setting{false, fixed.front().first, fixed.front().second, fixed.mid(1)};
        m_plan.append(Planned(OnvifSoap::SetNetworkInterfaces(d.nic.token, setting), true));
      }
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
  if (outcome == WebOutcome::Unreachable && detail.isEmpty())
    return fail({p.body.operation, SetOutcome::NoAnswer, tr("the connection closed without an answer")});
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
  if (!m_notSent.isEmpty()) {
    // What was sent was taken; the part behind NAT never left.
    m_result.steps.append({QStringLiteral("SetNetworkInterfaces"), SetOutcome::NotSent, m_notSent});
    return finish(SetOutcome::Failed, tr("the camera took the other settings; not sent: %1").arg(m_notSent));
  }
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
    // Looked for as after a time-out: it may be at its new address already.
    return finish(step.outcome, tr("%1: sent, the camera may have taken it (%2); no later setting was sent")
                                    .arg(step.operation, step.text));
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
