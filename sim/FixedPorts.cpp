/*
 * Hands out ports from one cursor shared by UDP and TCP, testing each by binding a temporary
 * socket that closes before the number is returned.
 */
#include "sim/FixedPorts.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QUdpSocket>

namespace {

constexpr int kTries = 2000;

} // namespace

FixedPorts::FixedPorts()
    : m_next(quint16(kFirst + QRandomGenerator::global()->bounded(int(kLast - kFirst) + 1)))
{}

template <typename Free> quint16 FixedPorts::take(Free isFree)
{
  for (int i = 0; i < kTries; ++i) {
    const quint16 port = m_next;
    // The cursor moves on even past a busy port; after 32767 comes 20000, so the quint16 stays in
    // range.
    m_next = port == kLast ? kFirst : quint16(port + 1);
    if (isFree(port))
      return port;
  }
  return 0;
}

quint16 FixedPorts::udp()
{
  return take([](quint16 port) {
    QUdpSocket probe; // bound as the finder binds its answer ports: every address, not shared
    return probe.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress);
  });
}

quint16 FixedPorts::tcp(const QHostAddress &address)
{
  return take([&address](quint16 port) {
    QTcpServer probe;
    return probe.listen(address, port);
  });
}
