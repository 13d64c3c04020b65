#pragma once

#include "camweb/OnvifExchange.h"
#include "camweb/OnvifWeb.h"
#include "camweb/WebCall.h"
#include "camweb/WebTypes.h"
#include "core/WebSetter.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

// The set of a standard camera over its device service, where discovery found it (never where
// the camera says it is). It checks that the same device answers there (its endpoint
// reference, asked without the account; where the camera lacks one, its answer to a directed
// discovery probe (Hooks::probeEndpoints); where that stays silent, the MAC and serial number
// of the first read), reads the camera afresh (the clock, then everything the details pane
// shows), then sends only the parts of `changed` that the user
// edited and that differ, each request once, in this order: the name (SetScopes), DNS (SetDNS),
// the gateway (SetNetworkDefaultGateway), the HTTP port (SetNetworkProtocols) and the address
// last (SetNetworkInterfaces, on the interface that holds the found address). What the camera
// has beyond the record (IPv6 gateways and DNS servers, further fixed addresses) goes back as it
// was. When the device service answers on the HTTP port, the later requests follow a new one.
// Behind NAT (no interface holds the found address) a change of address, mask or DHCP is not
// sent; the device-wide settings still are. A camera that needs a restart for its new address
// is restarted only when the user agrees. The first request that fails ends the set; one
// written and left without an answer may have been taken.
class OnvifSetter final : public WebSetter
{
  Q_DECLARE_TR_FUNCTIONS(OnvifSetter)

public:
  explicit OnvifSetter(const WebLimits &limits);
  ~OnvifSetter() override;

  void start(const TDevInfo &old, const TDevInfo &changed, SetFields edited, const QString &user,
             const QString &password, Hooks hooks) override;
  void cancel() override;

private:
  // One request of the set, ready to go: every one is written before the first leaves, so a
  // value no request can carry stops the set with nothing sent.
  struct Planned
  {
    explicit Planned(OnvifSoap::Body b, bool setsInterfaces = false)
        : body(std::move(b)), interfaces(setsInterfaces)
    {}
    OnvifSoap::Body body;
    bool interfaces = false;          // SetNetworkInterfaces: its answer may ask for a restart
    std::optional<quint16> movesPort; // the HTTP port the camera serves on afterwards
  };

  // Who answers at the found address, by its endpoint reference (no account), before the read.
  void checkEndpoint();
  // Whether the device service answered at all (not merely the one operation).
  static bool answeredThere(WebOutcome outcome);
  // Where the camera lacks the operation: the endpoints a directed probe there hears. Another
  // one alone ends the set; silence leaves it to the MAC and serial number.
  void probeEndpoint(const QString &endpoint);
  void read();
  void onRead(const WebResult<OnvifDetails> &read);
  // After the read: the same device answers at the found address (its endpoint reference or
  // the probe's answer, else the MAC and serial number of the first read), or nothing is sent.
  void checkIdentity(const OnvifDetails &read);
  static QString anotherDevice();
  void planAndSend(const OnvifDetails &read);
  // The requests that make the camera's read settings `changed`; false with why when one of
  // them cannot be sent.
  bool makePlan(const OnvifDetails &read, QString &whyNot);
  void send(qsizetype index);
  void onSent(qsizetype index, WebOutcome outcome, const QString &detail, bool rebootNeeded);
  void restart();
  void succeed();
  void fail(const SetStep &step);
  void finish(SetOutcome outcome, const QString &reason);
  WebCall &newCall(quint16 port);

  WebLimits m_limits;
  TDevInfo m_old;
  QByteArray m_host; // where the device service was found
  quint16 m_port = 0;
  TDevInfo m_changed;
  SetFields m_edited = AllSetFields();
  QByteArray m_user, m_password; // UTF-8
  Hooks m_hooks;
  OnvifExchange::SessionPtr m_session;
  // Every call made, the current one last: a call stays until the setter goes, so none is
  // deleted while its own callback runs.
  std::vector<std::unique_ptr<WebCall>> m_calls;
  QList<Planned> m_plan;
  QString m_notSent; // why a part the user asked for is not sent (the address behind NAT)
  SetResult m_result;
  bool m_identified = false; // the endpoint reference (or the probe) showed the found camera
  bool m_cancelled = false;
  bool m_finished = false;
  // Gone with the setter: a question asked on a nested event loop checks it on return.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
