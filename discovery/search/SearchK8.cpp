#include "discovery/search/SearchK8.h"

#include "core/Families.h"
#include "discovery/codecs/K8Codec.h"
#include "discovery/list/ListSink.h"
#include "discovery/search/CommandTarget.h"
#include "discovery/search/UdpChannel.h"

namespace {

using F = DevField;

constexpr std::uint32_t cell(int n)
{
  return 1u << n;
}

// How each detail reply updates its row: the fields it brings, the lifetime it renews and the
// wizard cells it rewrites (the DDNS user and the DNS column for the other parameters, the
// version column for the software version; the web version has no column).
const PartialReply kOtherParams{FieldSet{F::szDDnsServer, F::nLoginDDNSInterval, F::szDDnsUser, F::szDDnsPwd,
                                         F::szDDnsHost, F::szFmtMac, F::szPPPoePwd, F::nResolution,
                                         F::szMultiIP, F::szAcc},
                                10, cell(3) | cell(7)};
const PartialReply kSoftVersion{FieldSet{F::szVersion}, 5, cell(4)};
const PartialReply kWebUIVersion{FieldSet{F::szPwd}, 5, 0};

constexpr int kOtherParamsWaitMs = 10;
constexpr int kVersionWaitMs = 100;

} // namespace

TMYSearchK8::TMYSearchK8(DeviceList &list, UdpChannel &udp, const DiscoveryEndpoints &endpoints,
                         QObject *parent)
    : QObject(parent), m_list(list), m_udp(udp), m_target(endpoints.broadcastAddress),
      m_port(endpoints.k8RemotePort)
{
  connect(&m_udp, &UdpChannel::datagramReceived, this, [this](const QByteArray &data) { onDatagram(data); });
  m_detailTimer.setSingleShot(true);
  // A coarse timer may fire a little early; the cameras need the full spacing.
  m_detailTimer.setTimerType(Qt::PreciseTimer);
  connect(&m_detailTimer, &QTimer::timeout, this, &TMYSearchK8::nextDetailStep);
}

void TMYSearchK8::FindDev()
{
  m_udp.sendTo(K8Codec::SearchRequest(), m_target, m_port);
}

void TMYSearchK8::GetOtherParams(const TDevInfo &dev, quint16 cmd)
{
  m_udp.sendTo(K8Codec::QueryRequest(cmd, dev), CommandTarget(dev, m_target), m_port);
}

void TMYSearchK8::GetSoftVersion(const TDevInfo &dev, quint16 cmd)
{
  m_udp.sendTo(K8Codec::QueryRequest(cmd, dev), CommandTarget(dev, m_target), m_port);
}

void TMYSearchK8::GetWebUIVersion(const TDevInfo &dev, quint16 cmd)
{
  m_udp.sendTo(K8Codec::QueryRequest(cmd, dev), CommandTarget(dev, m_target), m_port);
}

void TMYSearchK8::QueryDetails(const QList<TDevInfo> &devs)
{
  m_detailTimer.stop();
  m_detailTargets = devs;
  m_detailStep = 0;
  nextDetailStep();
}

void TMYSearchK8::nextDetailStep()
{
  // Each query, then the time the camera needs before the next one.
  struct Step
  {
    void (TMYSearchK8::*send)(const TDevInfo &, quint16);
    quint16 cmd;
    int waitMs;
  };
  static const Step kSteps[] = {
      {&TMYSearchK8::GetOtherParams, K8Codec::Command::OtherParams, kOtherParamsWaitMs},
      {&TMYSearchK8::GetSoftVersion, K8Codec::Command::SoftVersion, kVersionWaitMs},
      {&TMYSearchK8::GetWebUIVersion, K8Codec::Command::WebUIVersion, kVersionWaitMs}};
  if (m_detailStep >= static_cast<int>(std::size(kSteps))) {
    m_detailTargets.clear();
    Q_EMIT detailsQueried();
    return;
  }
  const Step &step = kSteps[m_detailStep++];
  for (const TDevInfo &dev : std::as_const(m_detailTargets))
    (this->*step.send)(dev, step.cmd);
  m_detailTimer.start(step.waitMs);
}

QString TMYSearchK8::ModifyDevParams(const TDevInfo &oldinfo, const TDevInfo &newinfo, quint16 cmd)
{
  if (!m_udp.sendTo(K8Codec::ModifyRequest(cmd, oldinfo, newinfo), CommandTarget(oldinfo, m_target), m_port))
    return m_udp.errorString();
  return {};
}

void TMYSearchK8::onDatagram(const QByteArray &data)
{
  const K8Codec::Message m = K8Codec::Parse(data);
  const TDevInfo *changed = nullptr;
  switch (m.kind) {
  case K8Codec::Kind::SearchReply:
    SinkReply(m_list, layout(), m.dev, m_udp.lastInterfaceIndex(), m_udp.lastRoutedFrom());
    return;
  case K8Codec::Kind::OtherParams:
    changed = SinkPartialReply(m_list, layout(), m.dev, kOtherParams);
    break;
  case K8Codec::Kind::SoftVersion:
    changed = SinkPartialReply(m_list, layout(), m.dev, kSoftVersion);
    break;
  case K8Codec::Kind::WebUIVersion:
    changed = SinkPartialReply(m_list, layout(), m.dev, kWebUIVersion);
    // The wizard shows no web version, so it is not told.
    if (m_tag)
      return;
    break;
  case K8Codec::Kind::Ignored:
    return;
  }
  if (changed)
    Q_EMIT WM_DEVINFO_K8(changed);
}
