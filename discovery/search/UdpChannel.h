#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <functional>
#include <memory>

class QSocketNotifier;

// One UDP socket of a search object: bound to a local port, able to broadcast and to send to
// a multicast group, delivering each datagram on the thread that owns it (the UI thread).
// Datagrams longer than the receive buffer are cut to its size, as the cameras' tools expect.
class UdpChannel : public QObject
{
  Q_OBJECT

public:
  static constexpr int kDefaultBufferSize = 1024;
  static constexpr int kLargeBufferSize = 8192;

  explicit UdpChannel(int receiveBufferSize = kDefaultBufferSize, QObject *parent = nullptr);
  ~UdpChannel() override;

  // Binds to the port on every IPv4 address. Fails when another socket holds the port.
  bool bind(quint16 port);
  // Binds to one local address only (a second segment, a test's second host).
  bool bindTo(const QHostAddress &address, quint16 port);
  // Binds shared (several listeners may hold the port) and joins the group on every
  // multicast-capable interface.
  bool bindMulticast(const QHostAddress &group, quint16 port);
  void close();

  bool isActive() const;
  quint16 localPort() const { return m_socket.localPort(); }
  int receiveBufferSize() const { return m_bufferSize; }
  QString errorString() const { return m_error; }
  quint64 datagramsReceived() const { return m_received; }
  // Index of the local interface the datagram being delivered arrived on; read it during
  // datagramReceived. 0 when the system did not say.
  int lastInterfaceIndex() const { return m_lastInterface; }

  // Whether a sender lies behind a router.
  enum class SenderVerdict { Local, Routed };
  using SenderCheck = std::function<SenderVerdict(const QHostAddress &sender)>;
  // Asked for every datagram as it is delivered; none: every sender is local.
  void setSenderCheck(SenderCheck check) { m_senderCheck = std::move(check); }
  // The IPv4 address (host order) of the routed sender of the datagram being delivered; 0 when
  // it came from one of this PC's networks. Read it during datagramReceived.
  quint32 lastRoutedFrom() const { return m_lastRoutedFrom; }

  // Sends one datagram; false when it could not be sent. A limited broadcast or a multicast
  // datagram goes out on every up IPv4 interface, so cameras on every attached network hear it.
  bool sendTo(const QByteArray &data, const QHostAddress &address, quint16 port);

  // Indexes of the up, running, non-loopback interfaces with an IPv4 address.
  static QList<int> broadcastInterfaces();

Q_SIGNALS:
  // data is this channel's own array, refilled for the next datagram unless a receiver kept a
  // copy of it (then the next datagram gets a fresh one): keeping it is safe, and a receiver
  // that only reads it costs no allocation.
  void datagramReceived(const QByteArray &data, const QHostAddress &sender, quint16 senderPort);

private:
  static constexpr int kSocketReceiveBuffer = 2 * 1024 * 1024;
  static constexpr int kMaxDatagramsPerWake = 256;
  // After a read that emptied the socket, it is watched again only this much later.
  static constexpr int kRestAfterReadMs = 2;

  void afterBind();
  void deliver(const char *data, qsizetype size, const QHostAddress &sender, quint16 port,
               int interfaceIndex);
  void enlargeReceiveBuffer();
  bool sendOne(const QNetworkDatagram &datagram);

  QUdpSocket m_socket;
  int m_bufferSize;
  QString m_error;
  QByteArray m_delivered;    // what receivers see
  QHostAddress m_lastSender; // reused while the same camera or flood keeps talking
  quint32 m_lastSenderV4 = 0;
  quint64 m_received = 0;
  int m_lastInterface = 0;
  SenderCheck m_senderCheck;
  quint32 m_lastRoutedFrom = 0;
#ifdef Q_OS_LINUX
  // Linux reads many datagrams per system call; the notifier watches the socket's descriptor
  // on this thread, and the socket's own read path is left unused.
  struct Batch;
  std::unique_ptr<Batch> m_batch;
  std::unique_ptr<QSocketNotifier> m_notifier;
  bool m_reading = false;
  QTimer m_rest; // the rest after a read; the notifier is off meanwhile
  void readBatches();
  // Whether it read everything that was waiting (false: it stopped at the limit of one wake,
  // or the channel was closed or rebound under it).
  bool readBatch();
#else
  void readPending();
#endif
};
