#include "camweb/OnvifWeb.h"

#include "camweb/OnvifExchange.h"
#include "camweb/OnvifSet.h"
#include "camweb/WebExchange.h"
#include "core/AddressText.h"
#include "core/OnvifData.h"
#include "core/RecordText.h"

#include <QTimer>

using namespace WebExchange;
using OnvifExchange::Request;
using OnvifExchange::SessionPtr;

// The mask is derived from the prefix length, so 24 gives 255.255.255.0. An interface without a
// current address has no mask.
std::optional<QString> OnvifDetails::mask() const
{
  const std::optional<OnvifSoap::Ipv4Address> a = address();
  return a ? OnvifSoap::MaskFromPrefix(a->prefixLength) : std::nullopt;
}

// Empty when the camera lists no HTTP port; OnvifDetailsRecord then keeps the listed port.
std::optional<quint16> OnvifDetails::httpPort() const
{
  const QList<quint16> ports = OnvifSoap::HttpPorts(protocols);
  return ports.isEmpty() ? std::nullopt : std::optional<quint16>(ports.first());
}

namespace {

// Makes a fresh session, so nothing learnt in an earlier exchange carries over. An empty path
// leaves the session's own default in place, which is what callers without a known path rely on.
SessionPtr newSession(const QString &servicePath)
{
  auto s = std::make_shared<OnvifExchange::Session>();
  if (!servicePath.isEmpty())
    s->servicePath = servicePath.toUtf8();
  return s;
}

// The read steps after the clock, one after the other: each fills its part of the details and
// goes on, the first failure ends the read.
struct DeviceRead
{
  // Not owned. Each copy of this struct refers to the same call.
  WebCall &call;
  SessionPtr session;
  // Shared, because each step works on its own copy of the struct and they must all fill the same
  // details.
  std::shared_ptr<OnvifDetails> details = std::make_shared<OnvifDetails>();
  WebDone<OnvifDetails> done;

  // Sends one request and hands its parsed answer to `take`. A failure goes to `done` instead, so
  // `take`, which starts the next step, does not run. `done` is copied rather than moved because
  // the later steps still need it. This method is not const, so the const steps call it on their
  // local copy.
  template <typename T>
  void step(const OnvifSoap::Body &body, OnvifSoap::Reply<T> (*read)(const QByteArray &),
            std::function<void(const T &)> take)
  {
    Request<T>(call, session, body, true, read, afterAnswer<T>(done, std::move(take)));
  }

  void start()
  {
    auto self = *this;
    OnvifExchange::LearnClock(call, session, afterAnswer<Nothing>(done, [self](Nothing) {
                                self.details->clockOffsetSeconds = self.session->clockOffsetSeconds;
                                self.deviceInformation();
                              }));
  }
  void deviceInformation() const
  {
    auto self = *this;
    self.step<OnvifSoap::DeviceInformation>(OnvifSoap::GetDeviceInformation(),
                                            OnvifSoap::ReadDeviceInformation,
                                            [self](const OnvifSoap::DeviceInformation &v) {
                                              self.details->device = v;
                                              self.interfaces();
                                            });
  }
  void interfaces() const
  {
    auto self = *this;
    self.step<QList<OnvifSoap::NetworkInterface>>(
        OnvifSoap::GetNetworkInterfaces(), OnvifSoap::ReadNetworkInterfaces,
        [self](const QList<OnvifSoap::NetworkInterface> &v) {
          const QString found = QString::fromLatin1(self.call.target().host);
          const std::optional<OnvifSoap::NetworkInterface> nic = OnvifSoap::PickInterface(v, found);
          if (!nic)
            return self.done(failed<OnvifDetails>(
                WebOutcome::WrongAnswer, QStringLiteral("the camera reported no network interface")));
          self.details->foundHost = found;
          self.details->foundPort = self.call.target().port;
          self.details->interfaces = v;
          self.details->nic = *nic;
          self.details->carriesFound = OnvifSoap::CarrierInterface(v, found).has_value();
          self.gateway();
        });
  }
  void gateway() const
  {
    auto self = *this;
    self.step<OnvifSoap::NetworkGateway>(OnvifSoap::GetNetworkDefaultGateway(),
                                         OnvifSoap::ReadNetworkDefaultGateway,
                                         [self](const OnvifSoap::NetworkGateway &v) {
                                           self.details->gateways = v.ipv4;
                                           self.details->gatewaysIpv6 = v.ipv6;
                                           self.dns();
                                         });
  }
  void dns() const
  {
    auto self = *this;
    self.step<OnvifSoap::DnsInformation>(OnvifSoap::GetDNS(), OnvifSoap::ReadDNS,
                                         [self](const OnvifSoap::DnsInformation &v) {
                                           self.details->dns = v;
                                           self.protocols();
                                         });
  }
  void protocols() const
  {
    auto self = *this;
    self.step<QList<OnvifSoap::NetworkProtocol>>(OnvifSoap::GetNetworkProtocols(),
                                                 OnvifSoap::ReadNetworkProtocols,
                                                 [self](const QList<OnvifSoap::NetworkProtocol> &v) {
                                                   self.details->protocols = v;
                                                   self.hostname();
                                                 });
  }
  void hostname() const
  {
    auto self = *this;
    self.step<OnvifSoap::HostnameInformation>(OnvifSoap::GetHostname(), OnvifSoap::ReadHostname,
                                              [self](const OnvifSoap::HostnameInformation &v) {
                                                self.details->hostname = v;
                                                self.scopes();
                                              });
  }
  void scopes() const
  {
    auto self = *this;
    self.step<QList<OnvifSoap::Scope>>(OnvifSoap::GetScopes(), OnvifSoap::ReadScopes,
                                       [self](const QList<OnvifSoap::Scope> &v) {
                                         self.details->scopes = v;
                                         self.done(answered(*self.details));
                                       });
  }
};

// The clock, then one request with the account whose answer is read and dropped.
template <typename T>
void afterClock(WebCall &call, const QString &servicePath, const OnvifSoap::Body &body,
                OnvifSoap::Reply<T> (*read)(const QByteArray &), WebDone<Nothing> done)
{
  // The callback below holds the session, so the second request goes out with the clock offset the
  // first one learnt.
  const SessionPtr session = newSession(servicePath);
  OnvifExchange::LearnClock(
      call, session, afterAnswer<Nothing>(done, [&call, session, body, read, done](Nothing) {
        // The answer still has to pass `read` before it is dropped: a reply that cannot be parsed
        // is a failure, not a success. `done` is used twice, here and for a failed clock exchange,
        // but only one of the two paths runs.
        Request<T>(call, session, body, true, read, converted<T>(done, [](const T &) { return Nothing{}; }));
      }));
}

class OnvifWeb final : public FamilyWeb
{
public:
  void probeLogin(WebCall &call, const std::optional<QByteArray> &, WebDone<Nothing> done) const override
  {
    ProbeOnvifLogin(call, QString::fromUtf8(call.target().servicePath), std::move(done));
  }
  // Wireless settings of standard cameras are not offered yet: nothing is sent.
  void readWifi(WebCall &call, WebDone<WifiFacts> done) const override { refuse(call, std::move(done)); }
  void scanWifi(WebCall &call, WebDone<QList<WifiFacts>> done) const override
  {
    refuse(call, std::move(done));
  }
  void setWifi(WebCall &call, const WifiRequest &, WebDone<Nothing> done) const override
  {
    refuse(call, std::move(done));
  }
  bool readsDetails() const override { return true; }
  void readDetails(WebCall &call, const TDevInfo &listed, WebDone<TDevInfo> done) const override
  {
    const OnvifData *data = OnvifData::Of(listed.familyData);
    ReadOnvifDevice(call, data ? data->values().servicePath : QString(),
                    converted<OnvifDetails, TDevInfo>(
                        done, [listed](const OnvifDetails &d) { return OnvifDetailsRecord(listed, d); }));
  }
  std::unique_ptr<WebSetter> makeSetter(const WebLimits &limits) const override
  {
    return std::make_unique<OnvifSetter>(limits);
  }
  bool hasReboot() const override { return true; }
  void reboot(WebCall &call, WebDone<Nothing> done) const override
  {
    RebootOnvif(call, QString::fromUtf8(call.target().servicePath), std::move(done));
  }

private:
  // Answers from the event loop, not from inside the caller, so `done` runs after the calling
  // function has returned, as with a real exchange. The call is the timer's context: if it is
  // destroyed first, `done` does not run.
  template <typename T> static void refuse(WebCall &call, WebDone<T> done)
  {
    QTimer::singleShot(0, &call, [done = std::move(done)] { done(failed<T>(WebOutcome::InvalidRequest)); });
  }
};

} // namespace

const FamilyWeb &OnvifFamilyWeb()
{
  // Built at the first use and shared by all callers. The class adds no fields, as the state of an
  // exchange lives in its session and callbacks.
  static const OnvifWeb web;
  return web;
}

TDevInfo OnvifDetailsRecord(const TDevInfo &listed, const OnvifDetails &d)
{
  TDevInfo rec = listed;
  // The address stays where the camera was found: the list, the conflict checks and Open use
  // it, and a reported one may belong to another device.
  QString reported;
  if (const std::optional<OnvifSoap::Ipv4Address> a = d.address()) {
    rec.szSubMask = d.mask().value_or(QString()).toLatin1();
    if (!d.carriesFound)
      reported = a->address;
  }
  // The boxes' word for "none", as the other families report it.
  const QString none = QStringLiteral("0.0.0.0");
  rec.szGateway = d.gateways.value(0, none).toLatin1();
  const QStringList dns = d.dnsServers();
  rec.szDnsServer = dns.value(0, none).toLatin1();
  rec.szDnsServer2 = dns.value(1, none).toLatin1();
  rec.bDnsServerAuto = d.dns.fromDhcp;
  rec.IpAss = d.nic.dhcp ? 1 : 0;
  if (const std::optional<quint16> port = d.httpPort())
    rec.Port = *port;
  rec.szName = RecordBytes(rec, d.name().value_or(QString()));
  rec.szMac = d.nic.mac.toLatin1();
  rec.szFmtMac = NormalizeMac(rec.szMac);
  rec.szVersion = RecordBytes(rec, d.device.firmware);
  rec.szSN = RecordBytes(rec, d.device.serial);

  OnvifData::Values v;
  if (const OnvifData *data = OnvifData::Of(listed.familyData))
    v = data->values();
  if (v.servicePath.isEmpty())
    v.servicePath = QString::fromLatin1(OnvifExchange::kDefaultServicePath);
  // A record made by hand (an address typed in) has its service where the read went.
  if (v.serviceHost.isEmpty() && !d.foundHost.isEmpty())
    v.serviceHost = d.foundHost;
  if (v.servicePort == 0)
    v.servicePort = d.foundPort;
  // Fixed only when the camera says so: a camera without a name scope takes one from SetScopes.
  OnvifData::ReadValues read{d.nameFixed(),       d.device.manufacturer, d.device.model,
                             d.device.hardwareId, d.nic.token,           reported};
  rec.familyData = std::make_shared<const OnvifData>(std::move(v), std::move(read));
  return rec;
}

void ReadOnvifDevice(WebCall &call, const QString &servicePath, WebDone<OnvifDetails> done)
{
  // The session belongs to this read alone and ends with the last callback holding it.
  ReadOnvifDeviceIn(call, newSession(servicePath), std::move(done));
}

void ReadOnvifDeviceIn(WebCall &call, const SessionPtr &session, WebDone<OnvifDetails> done)
{
  DeviceRead{call, session, std::make_shared<OnvifDetails>(), std::move(done)}.start();
}

void ProbeOnvifLogin(WebCall &call, const QString &servicePath, WebDone<Nothing> done)
{
  afterClock<OnvifSoap::DeviceInformation>(call, servicePath, OnvifSoap::GetDeviceInformation(),
                                           OnvifSoap::ReadDeviceInformation, std::move(done));
}

void RebootOnvif(WebCall &call, const QString &servicePath, WebDone<Nothing> done)
{
  // The reader yields a text, which is dropped: the caller learns only whether the camera accepted
  // the restart.
  afterClock<QString>(call, servicePath, OnvifSoap::SystemReboot(), OnvifSoap::ReadSystemReboot,
                      std::move(done));
}
