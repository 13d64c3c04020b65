#include "discovery/search/UdpChannel.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QVariant>

#include <cstring>

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>

// Buffers for one recvmmsg() call: every slot as long as the channel's receive buffer, so a
// longer datagram is cut to it exactly as a single read would cut it.
struct UdpChannel::Batch
{
  static constexpr int kSlots = 32;

  explicit Batch(int slotSize) : data(new char[static_cast<std::size_t>(slotSize) * kSlots])
  {
    for (int i = 0; i < kSlots; ++i) {
      iov[i].iov_base = data.get() + static_cast<std::size_t>(i) * static_cast<std::size_t>(slotSize);
      iov[i].iov_len = static_cast<std::size_t>(slotSize);
      msgs[i].msg_hdr = {};
      msgs[i].msg_hdr.msg_name = &from[i];
      msgs[i].msg_hdr.msg_iov = &iov[i];
      msgs[i].msg_hdr.msg_iovlen = 1;
    }
  }

  // Not zero-filled: pages are touched only as datagrams arrive.
  std::unique_ptr<char[]> data;
  std::array<mmsghdr, kSlots> msgs{};
  std::array<iovec, kSlots> iov{};
  std::array<sockaddr_storage, kSlots> from{};
  // Room for the receiving interface (IP_PKTINFO) per slot; other control data is cut.
  struct alignas(cmsghdr) Control
  {
    char bytes[CMSG_SPACE(sizeof(in_pktinfo))];
  };
  std::array<Control, kSlots> control{};
};

namespace {

// The receiving interface's index from one message's control data; 0 when it brings none.
int arrivalInterface(msghdr &header)
{
  for (cmsghdr *c = CMSG_FIRSTHDR(&header); c; c = CMSG_NXTHDR(&header, c)) {
    if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
      in_pktinfo info;
      std::memcpy(&info, CMSG_DATA(c), sizeof info);
      return info.ipi_ifindex;
    }
  }
  return 0;
}

} // namespace
#endif

UdpChannel::UdpChannel(int receiveBufferSize, QObject *parent)
    : QObject(parent), m_bufferSize(receiveBufferSize > 0 ? receiveBufferSize : kDefaultBufferSize)
{
#ifndef Q_OS_LINUX
  connect(&m_socket, &QUdpSocket::readyRead, this, &UdpChannel::readPending);
#else
  m_rest.setSingleShot(true);
  m_rest.setInterval(kRestAfterReadMs);
  connect(&m_rest, &QTimer::timeout, this, [this] {
    if (m_notifier && !m_reading)
      m_notifier->setEnabled(true);
  });
#endif
}

UdpChannel::~UdpChannel()
{
  close();
}

void UdpChannel::afterBind()
{
  enlargeReceiveBuffer();
  m_error.clear();
#ifdef Q_OS_LINUX
  if (!m_batch)
    m_batch = std::make_unique<Batch>(m_bufferSize);
  // Each datagram then says which interface it came in on: the network the camera is on. Asked
  // for here rather than left to the socket's own set-up.
  const int on = 1;
  ::setsockopt(static_cast<int>(m_socket.socketDescriptor()), IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
  m_notifier = std::make_unique<QSocketNotifier>(m_socket.socketDescriptor(), QSocketNotifier::Read);
  connect(m_notifier.get(), &QSocketNotifier::activated, this, &UdpChannel::readBatches);
#endif
}

bool UdpChannel::bind(quint16 port)
{
  return bindTo(QHostAddress::AnyIPv4, port);
}

bool UdpChannel::bindTo(const QHostAddress &address, quint16 port)
{
  close();
  // No address sharing: a port held by another program must fail visibly, not split replies.
  if (!m_socket.bind(address, port, QAbstractSocket::DontShareAddress)) {
    m_error = QCoreApplication::translate("UdpChannel", "cannot bind UDP port %1: %2")
                  .arg(port)
                  .arg(m_socket.errorString());
    return false;
  }
  afterBind();
  return true;
}

void UdpChannel::enlargeReceiveBuffer()
{
  // Hundreds of cameras answer one query within milliseconds; the system's default buffer
  // overflows and those cameras would only appear a cycle later.
  m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, QVariant(kSocketReceiveBuffer));
}

bool UdpChannel::bindMulticast(const QHostAddress &group, quint16 port)
{
  close();
  if (!m_socket.bind(QHostAddress::AnyIPv4, port,
                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
    m_error = QCoreApplication::translate("UdpChannel", "cannot bind UDP port %1: %2")
                  .arg(port)
                  .arg(m_socket.errorString());
    return false;
  }
  bool joined = false;
  for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
    const auto flags = iface.flags();
    if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::CanMulticast))
      joined = m_socket.joinMulticastGroup(group, iface) || joined;
  }
  // Without a multicast-capable interface the system's default choice is the last resort.
  if (!joined && !m_socket.joinMulticastGroup(group)) {
    m_error = QCoreApplication::translate("UdpChannel", "cannot join group %1 on port %2: %3")
                  .arg(group.toString())
                  .arg(port)
                  .arg(m_socket.errorString());
    m_socket.close();
    return false;
  }
  afterBind();
  return true;
}

void UdpChannel::close()
{
#ifdef Q_OS_LINUX
  m_rest.stop();
  m_notifier.reset(); // before the descriptor it watches goes
#endif
  if (m_socket.state() != QAbstractSocket::UnconnectedState)
    m_socket.close();
}

bool UdpChannel::isActive() const
{
  return m_socket.state() == QAbstractSocket::BoundState;
}

bool UdpChannel::sendTo(const QByteArray &data, const QHostAddress &address, quint16 port)
{
  const bool toAllNetworks = address == QHostAddress(QHostAddress::Broadcast) || address.isMulticast();
  const QList<int> interfaces = toAllNetworks ? broadcastInterfaces() : QList<int>{};
  if (interfaces.isEmpty())
    return sendOne(QNetworkDatagram(data, address, port));
  // The system sends a limited broadcast or a group datagram out of one interface only (the
  // default route's), so each attached network gets its own copy.
  bool any = false;
  for (int index : interfaces) {
    QNetworkDatagram datagram(data, address, port);
    datagram.setInterfaceIndex(static_cast<uint>(index));
    any = sendOne(datagram) || any;
  }
  return any;
}

bool UdpChannel::sendOne(const QNetworkDatagram &datagram)
{
  const qint64 sent = m_socket.writeDatagram(datagram);
  if (sent != datagram.data().size()) {
    m_error = m_socket.errorString();
    return false;
  }
  return true;
}

QList<int> UdpChannel::broadcastInterfaces()
{
  QList<int> out;
  for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
    const auto flags = iface.flags();
    if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
        (flags & QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
        out.append(iface.index());
        break;
      }
    }
  }
  return out;
}

void UdpChannel::deliver(const char *data, qsizetype size, const QHostAddress &sender, quint16 port,
                         int interfaceIndex)
{
  ++m_received;
  m_lastRoutedFrom = 0;
  if (m_senderCheck && m_senderCheck(sender) == SenderVerdict::Routed)
    m_lastRoutedFrom = sender.toIPv4Address();
  m_lastInterface = interfaceIndex;
  // A receiver that kept the last datagram holds its own reference; refilling would change it.
  if (!m_delivered.isDetached())
    m_delivered = QByteArray();
  m_delivered.resize(size);
  if (size > 0)
    std::memcpy(m_delivered.data(), data, static_cast<std::size_t>(size));
  Q_EMIT datagramReceived(m_delivered, sender, port);
}

#ifdef Q_OS_LINUX
void UdpChannel::readBatches()
{
  // A receiver that waits in a nested event loop (a message box) must not have the batch it is
  // being handed refilled under it: the notifier rests until the outer read is done.
  if (m_reading) {
    m_notifier->setEnabled(false);
    return;
  }
  m_reading = true;
  const bool drained = readBatch();
  m_reading = false;
  if (!m_notifier)
    return;
  if (drained) {
    // Cameras answer a search one after another, tens of microseconds apart: a short rest lets
    // the next read take many replies at once instead of waking the event loop for each. A
    // lone datagram is still read at once.
    m_notifier->setEnabled(false);
    m_rest.start();
  } else if (!m_notifier->isEnabled()) {
    m_notifier->setEnabled(true);
  }
}

bool UdpChannel::readBatch()
{
  const qintptr fd = m_socket.socketDescriptor();
  Batch &b = *m_batch;
  // A flood must not starve the timer and the window: after a few batches the event loop runs,
  // and the notifier fires again for what is still waiting.
  for (int handled = 0; handled < kMaxDatagramsPerWake;) {
    const int want = qMin(Batch::kSlots, kMaxDatagramsPerWake - handled);
    for (std::size_t i = 0; i < static_cast<std::size_t>(want); ++i) {
      msghdr &header = b.msgs[i].msg_hdr;
      header.msg_namelen = sizeof(sockaddr_storage);
      header.msg_control = b.control[i].bytes;
      header.msg_controllen = sizeof(b.control[i].bytes);
    }
    const int n =
        ::recvmmsg(static_cast<int>(fd), b.msgs.data(), static_cast<unsigned>(want), MSG_DONTWAIT, nullptr);
    if (n <= 0)
      return true; // drained (or an error the next read reports again)
    for (int i = 0; i < n; ++i) {
      const auto slot = static_cast<std::size_t>(i);
      const sockaddr_storage &from = b.from[slot];
      quint16 port = 0;
      if (from.ss_family == AF_INET) {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(from);
        const quint32 ip = ntohl(v4.sin_addr.s_addr);
        if (ip != m_lastSenderV4 || m_lastSender.isNull()) {
          m_lastSender = QHostAddress(ip);
          m_lastSenderV4 = ip;
        }
        port = ntohs(v4.sin_port);
      } else {
        // IPv4-mapped senders are shown and compared as plain IPv4 addresses.
        QHostAddress sender(reinterpret_cast<const sockaddr *>(&from));
        bool isV4 = false;
        const quint32 ip = sender.toIPv4Address(&isV4);
        m_lastSender = isV4 ? QHostAddress(ip) : sender;
        m_lastSenderV4 = 0;
        port = from.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6 &>(from).sin6_port) : 0;
      }
      deliver(static_cast<const char *>(b.iov[slot].iov_base), b.msgs[slot].msg_len, m_lastSender, port,
              arrivalInterface(b.msgs[slot].msg_hdr));
      // A receiver may have closed or rebound the channel.
      if (!m_notifier || m_socket.socketDescriptor() != fd)
        return false;
    }
    handled += n;
    if (n < want)
      return true;
  }
  return false;
}
#endif

#ifndef Q_OS_LINUX
void UdpChannel::readPending()
{
  // A flood must not starve the timer and the window: after a batch the event loop runs, and
  // the socket signals again for what is still waiting.
  for (int batch = 0; batch < kMaxDatagramsPerWake && m_socket.hasPendingDatagrams(); ++batch) {
    // The datagram form is the portable way to learn the receiving interface (0 where the
    // system does not report it).
    const QNetworkDatagram datagram = m_socket.receiveDatagram(m_bufferSize);
    if (!datagram.isValid())
      break;
    // IPv4-mapped senders are shown and compared as plain IPv4 addresses.
    QHostAddress sender = datagram.senderAddress();
    bool isV4 = false;
    const quint32 v4 = sender.toIPv4Address(&isV4);
    if (isV4)
      sender = QHostAddress(v4);
    const QByteArray data = datagram.data();
    deliver(data.constData(), data.size(), sender, static_cast<quint16>(datagram.senderPort()),
            static_cast<int>(datagram.interfaceIndex()));
  }
}
#endif
