#include "discovery/SearchK8.h"

#include "core/Families.h"
#include "discovery/K8Codec.h"
#include "discovery/ListSink.h"
#include "discovery/UdpChannel.h"

#include <QThread>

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

constexpr unsigned long kOtherParamsWaitMs = 10;
constexpr unsigned long kVersionWaitMs = 100;

} // namespace

TMYSearchK8::TMYSearchK8(DeviceList &list, UdpChannel &udp, const DiscoveryEndpoints &endpoints,
                         QObject *parent)
    : QObject(parent), m_list(list), m_udp(udp), m_target(endpoints.broadcastAddress),
      m_port(endpoints.k8RemotePort)
{
  connect(&m_udp, &UdpChannel::datagramReceived, this, [this](const QByteArray &data) { onDatagram(data); });
}

void TMYSearchK8::FindDev()
{
  m_udp.sendTo(K8Codec::SearchRequest(), m_target, m_port);
}

void TMYSearchK8::GetOtherParams(const TDevInfo &dev, quint16 cmd)
{
  m_udp.sendTo(K8Codec::QueryRequest(cmd, dev), m_target, m_port);
  QThread::msleep(kOtherParamsWaitMs);
}

void TMYSearchK8::GetSoftVersion(const TDevInfo &dev, quint16 cmd)
{
  m_udp.sendTo(K8Codec::QueryRequest(cmd, dev), m_target, m_port);
  QThread::msleep(kVersionWaitMs);
}

void TMYSearchK8::GetWebUIVersion(const TDevInfo &dev, quint16 cmd)
{
  m_udp.sendTo(K8Codec::QueryRequest(cmd, dev), m_target, m_port);
  QThread::msleep(kVersionWaitMs);
}

void TMYSearchK8::ModifyDevParams(const TDevInfo &oldinfo, const TDevInfo &newinfo, quint16 cmd)
{
  m_udp.sendTo(K8Codec::ModifyRequest(cmd, oldinfo, newinfo), m_target, m_port);
}

void TMYSearchK8::onDatagram(const QByteArray &data)
{
  const K8Codec::Message m = K8Codec::Parse(data);
  const TDevInfo *changed = nullptr;
  switch (m.kind) {
  case K8Codec::Kind::SearchReply:
    SinkReply(m_list, layout(), m.dev);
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
