#include "discovery/UdpChannel.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QVariant>

UdpChannel::UdpChannel(int receiveBufferSize, QObject *parent)
    : QObject(parent), m_bufferSize(receiveBufferSize > 0 ? receiveBufferSize : kDefaultBufferSize)
{
  m_buffer.resize(m_bufferSize);
  connect(&m_socket, &QUdpSocket::readyRead, this, &UdpChannel::readPending);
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
    m_error = QStringLiteral("cannot bind UDP port %1: %2").arg(port).arg(m_socket.errorString());
    return false;
  }
  enlargeReceiveBuffer();
  m_error.clear();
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
    m_error = QStringLiteral("cannot bind UDP port %1: %2").arg(port).arg(m_socket.errorString());
    return false;
  }
  enlargeReceiveBuffer();
  bool joined = false;
  for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
    const auto flags = iface.flags();
    if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::CanMulticast))
      joined = m_socket.joinMulticastGroup(group, iface) || joined;
  }
  // Without a multicast-capable interface the system's default choice is the last resort.
  if (!joined && !m_socket.joinMulticastGroup(group)) {
    m_error = QStringLiteral("cannot join group %1 on port %2: %3")
                  .arg(group.toString())
                  .arg(port)
                  .arg(m_socket.errorString());
    m_socket.close();
    return false;
  }
  m_error.clear();
  return true;
}

void UdpChannel::close()
{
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

void UdpChannel::readPending()
{
  // A flood must not starve the timer and the window: after a batch the event loop runs, and
  // the socket signals again for what is still waiting.
  for (int batch = 0; batch < kMaxDatagramsPerWake && m_socket.hasPendingDatagrams(); ++batch) {
    QHostAddress sender;
    quint16 senderPort = 0;
    const qint64 n = m_socket.readDatagram(m_buffer.data(), m_bufferSize, &sender, &senderPort);
    if (n < 0)
      break;
    ++m_received;
    // IPv4-mapped senders are shown and compared as plain IPv4 addresses.
    bool isV4 = false;
    const quint32 v4 = sender.toIPv4Address(&isV4);
    if (isV4)
      sender = QHostAddress(v4);
    Q_EMIT datagramReceived(QByteArray(m_buffer.constData(), n), sender, senderPort);
  }
}
