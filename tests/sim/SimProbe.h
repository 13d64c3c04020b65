#pragma once

#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

// The finder's side of a loopback test: a socket on 127.0.0.1 that sends to the simulator
// and collects what comes back while the event loop (and with it the simulator) runs.
struct SimProbe
{
  QUdpSocket socket;

  SimProbe() { socket.bind(QHostAddress(QHostAddress::LocalHost), 0); }

  void send(const QByteArray &data, quint16 port)
  {
    socket.writeDatagram(data, QHostAddress(QHostAddress::LocalHost), port);
  }

  // The datagrams that arrive until `count` are there or the time is up.
  QList<QNetworkDatagram> collect(int count, int timeoutMs = 2000)
  {
    QList<QNetworkDatagram> got;
    // A short result shows in the caller's size check.
    [[maybe_unused]] const bool complete = QTest::qWaitFor(
        [&] {
          while (socket.hasPendingDatagrams())
            got.append(socket.receiveDatagram());
          return got.size() >= count;
        },
        timeoutMs);
    return got;
  }

  // True when nothing more arrives within a short while (loopback delivers at once).
  bool staysQuiet(int ms = 100)
  {
    QTest::qWait(ms);
    return !socket.hasPendingDatagrams();
  }
};
