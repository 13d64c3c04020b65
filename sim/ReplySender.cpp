/*
 * Sends one reply through a shared UDP socket, trying the camera's own address as source before
 * falling back to an ordinary write. SendReply decides whether the addresses allow the first
 * attempt, and sendFrom makes it in a platform-specific way. The reason for a fallback ends up in
 * the outcome's note.
 */
#include "sim/ReplySender.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#if defined(Q_OS_LINUX)
// QNetworkDatagram::setSender puts the address into in_pktinfo's ipi_addr, which Linux ignores
// on send (it takes the source from the other address field), so this one send goes to the
// socket descriptor directly.
bool sendFrom(QUdpSocket &socket, const SimReply &reply, QString *error)
{
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(reply.toPort);
  // toIPv4Address returns host byte order, while the socket structures expect network order.
  to.sin_addr.s_addr = htonl(reply.to.toIPv4Address());
  iovec iov{const_cast<char *>(reply.data.constData()), static_cast<std::size_t>(reply.data.size())};
  // CMSG_SPACE counts header and padding as well as the payload. The alignment is needed because
  // the buffer is accessed as a cmsghdr.
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
  msghdr msg{};
  msg.msg_name = &to;
  msg.msg_namelen = sizeof to;
  msg.msg_iov = &iov;
  msg.msg_iovlen = 1;
  msg.msg_control = control;
  msg.msg_controllen = sizeof control;
  cmsghdr *cmsg = CMSG_FIRSTHDR(&msg);
  cmsg->cmsg_level = IPPROTO_IP;
  cmsg->cmsg_type = IP_PKTINFO;
  cmsg->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
  in_pktinfo info{};
  // The interface index stays zero, which leaves the choice of interface to routing.
  info.ipi_spec_dst.s_addr = htonl(reply.from.toIPv4Address());
  std::memcpy(CMSG_DATA(cmsg), &info, sizeof info);

  ssize_t sent = -1;
  // A send interrupted by a signal is tried up to three times in all; any other error ends the
  // loop at once.
  for (int attempt = 0; attempt < 3; ++attempt) {
    sent = ::sendmsg(static_cast<int>(socket.socketDescriptor()), &msg, MSG_NOSIGNAL);
    if (sent >= 0 || errno != EINTR)
      break;
  }
  if (sent == reply.data.size())
    return true;
  *error = sent < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : u"datagram cut short"_s;
  return false;
}
#else
bool sendFrom(QUdpSocket &socket, const SimReply &reply, QString *error)
{
  QNetworkDatagram datagram(reply.data, reply.to, reply.toPort);
  datagram.setSender(reply.from);
  if (socket.writeDatagram(datagram) == reply.data.size())
    return true;
  *error = socket.errorString();
  return false;
}
#endif

} // namespace

SendOutcome SendReply(QUdpSocket &socket, const SimReply &reply)
{
  QString fallbackWhy = u"no camera address"_s;
  // The source must be a single IPv4 host: the wildcard, broadcast and multicast addresses cannot
  // identify one camera.
  const bool usable = reply.from.protocol() == QAbstractSocket::IPv4Protocol &&
                      reply.to.protocol() == QAbstractSocket::IPv4Protocol &&
                      reply.from != QHostAddress(QHostAddress::AnyIPv4) && !reply.from.isBroadcast() &&
                      !reply.from.isMulticast();
  if (usable) {
    QString error;
    if (sendFrom(socket, reply, &error))
      return {true, u"from "_s + reply.from.toString()};
    fallbackWhy = reply.from.toString() + u": "_s + error;
  }
  // Reached with unusable addresses or after a failed first attempt, so at most one of the two
  // sends succeeds.
  if (socket.writeDatagram(reply.data, reply.to, reply.toPort) == reply.data.size())
    return {true, u"from the default address (%1)"_s.arg(fallbackWhy)};
  return {false, socket.errorString()};
}
