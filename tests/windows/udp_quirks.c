/* Four UDP behaviours on loopback with nothing but Winsock, to tell Wine's behaviour from
 * Qt's: where a datagram from a socket bound to 127.0.0.2 arrives from, where one sent with
 * IN_PKTINFO naming 127.0.0.2 (what Qt's QNetworkDatagram::setSender gives WSASendMsg) arrives
 * from, what WSARecvMsg, Qt's read, counts for a datagram longer than its buffer, and whether
 * a socket bound to 127.0.0.2 keeps to its address (binds beside one on 127.0.0.1's port, with
 * SO_EXCLUSIVEADDRUSE as Qt's DontShareAddress, and hears nothing sent to 127.0.0.1). Prints a
 * line per behaviour; exits 0 when all are as on Windows, 1 when one differs, 2 when the
 * loopback sockets cannot be set up. */
#define WIN32_LEAN_AND_MEAN
/* winsock2.h comes before the headers that build on it. */
/* clang-format off */
#include <winsock2.h>
#include <ws2tcpip.h>
#include <mswsock.h>
/* clang-format on */
#include <stdio.h>
#include <string.h>

static SOCKET bound(const char *address, unsigned short port)
{
  SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  struct sockaddr_in a;
  memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  inet_pton(AF_INET, address, &a.sin_addr);
  if (s == INVALID_SOCKET || bind(s, (struct sockaddr *)&a, sizeof a) != 0)
    return INVALID_SOCKET;
  /* Every read is bounded: a datagram that never comes ends the read after 2 s. */
  DWORD timeout = 2000;
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, (const char *)&timeout, sizeof timeout);
  return s;
}

static struct sockaddr_in addressOf(SOCKET s)
{
  struct sockaddr_in a;
  int len = sizeof a;
  getsockname(s, (struct sockaddr *)&a, &len);
  return a;
}

/* Sends "hello" from `sender` to `receiver` with IN_PKTINFO naming 127.0.0.2 as the source. */
static int chosenSourceArrives(SOCKET sender, SOCKET receiver)
{
  GUID id = WSAID_WSASENDMSG;
  LPFN_WSASENDMSG sendMsg = NULL;
  DWORD got = 0;
  if (WSAIoctl(sender, SIO_GET_EXTENSION_FUNCTION_POINTER, &id, sizeof id, &sendMsg, sizeof sendMsg, &got,
               NULL, NULL) != 0 ||
      !sendMsg) {
    printf("sender address: WSASendMsg unavailable (%d)\n", WSAGetLastError());
    return -1;
  }
  struct sockaddr_in to = addressOf(receiver);
  char payload[] = "hello";
  WSABUF buf = {sizeof payload, payload};
  char control[WSA_CMSG_SPACE(sizeof(IN_PKTINFO))];
  memset(control, 0, sizeof control);
  WSACMSGHDR *c = (WSACMSGHDR *)control;
  c->cmsg_level = IPPROTO_IP;
  c->cmsg_type = IP_PKTINFO;
  c->cmsg_len = WSA_CMSG_LEN(sizeof(IN_PKTINFO));
  IN_PKTINFO info;
  memset(&info, 0, sizeof info);
  inet_pton(AF_INET, "127.0.0.2", &info.ipi_addr);
  memcpy(WSA_CMSG_DATA(c), &info, sizeof info);
  WSAMSG msg;
  memset(&msg, 0, sizeof msg);
  msg.name = (struct sockaddr *)&to;
  msg.namelen = sizeof to;
  msg.lpBuffers = &buf;
  msg.dwBufferCount = 1;
  msg.Control.buf = control;
  msg.Control.len = sizeof control;
  DWORD sent = 0;
  if (sendMsg(sender, &msg, 0, &sent, NULL, NULL) != 0) {
    printf("sender address: WSASendMsg failed (%d)\n", WSAGetLastError());
    return -1;
  }
  char in[64];
  struct sockaddr_in from;
  int fromLen = sizeof from;
  int n = recvfrom(receiver, in, sizeof in, 0, (struct sockaddr *)&from, &fromLen);
  if (n < 0) {
    printf("sender address: nothing arrived (%d)\n", WSAGetLastError());
    return -1;
  }
  char text[INET_ADDRSTRLEN] = "";
  inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
  int honoured = strcmp(text, "127.0.0.2") == 0;
  printf("sender address: sent from 127.0.0.2 with IN_PKTINFO, arrived from %s (%s)\n", text,
         honoured ? "as on Windows" : "the chosen source is ignored");
  return honoured;
}

/* Sends "hello" from a socket bound to 127.0.0.2 (another loopback address) to `receiver`. */
static int boundSourceArrives(SOCKET receiver)
{
  SOCKET sender = bound("127.0.0.2", 0);
  if (sender == INVALID_SOCKET) {
    printf("bound address: cannot bind 127.0.0.2 (%d)\n", WSAGetLastError());
    return -1;
  }
  struct sockaddr_in to = addressOf(receiver);
  sendto(sender, "hello", 5, 0, (struct sockaddr *)&to, sizeof to);
  char in[64];
  struct sockaddr_in from;
  int fromLen = sizeof from;
  int n = recvfrom(receiver, in, sizeof in, 0, (struct sockaddr *)&from, &fromLen);
  closesocket(sender);
  if (n < 0) {
    printf("bound address: nothing arrived (%d)\n", WSAGetLastError());
    return -1;
  }
  char text[INET_ADDRSTRLEN] = "";
  inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
  int kept = strcmp(text, "127.0.0.2") == 0;
  printf("bound address: sent from a socket bound to 127.0.0.2, arrived from %s (%s)\n", text,
         kept ? "as on Windows" : "the bound source is lost");
  return kept;
}

/* Whether a socket bound to 127.0.0.2 keeps to its address, as on Windows: it hears nothing
 * sent to 127.0.0.1 on its port, and binding it beside a socket on 127.0.0.1's port succeeds,
 * both exclusive as Qt's DontShareAddress binds. */
static int boundAddressKeepsToItself(SOCKET sender, SOCKET receiver)
{
  SOCKET alone = bound("127.0.0.2", 0);
  if (alone == INVALID_SOCKET) {
    printf("bound address: cannot bind 127.0.0.2 (%d)\n", WSAGetLastError());
    return -1;
  }
  DWORD timeout = 500;
  setsockopt(alone, SOL_SOCKET, SO_RCVTIMEO, (const char *)&timeout, sizeof timeout);
  struct sockaddr_in to = addressOf(alone);
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  sendto(sender, "hello", 5, 0, (struct sockaddr *)&to, sizeof to);
  char in[64];
  int heard = recv(alone, in, sizeof in, 0) >= 0;
  closesocket(alone);
  printf("bound address: a socket bound to 127.0.0.2 %s a datagram sent to 127.0.0.1 on its port (%s)\n",
         heard ? "hears" : "does not hear", heard ? "Windows keeps it to its address" : "as on Windows");

  struct sockaddr_in a = addressOf(receiver);
  inet_pton(AF_INET, "127.0.0.2", &a.sin_addr);
  SOCKET beside = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  BOOL on = TRUE;
  setsockopt(beside, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, (const char *)&on, sizeof on);
  int besideOk = bind(beside, (struct sockaddr *)&a, sizeof a) == 0;
  int error = besideOk ? 0 : WSAGetLastError();
  closesocket(beside);
  printf("bound address: binding 127.0.0.2 on the port a socket holds on 127.0.0.1: error %d (%s)\n", error,
         besideOk ? "as on Windows" : "Windows binds it");
  return !heard && besideOk;
}

/* Sends 100 bytes and reads them into a buffer of 10 with WSARecvMsg, as Qt reads a datagram:
 * Windows fills the buffer, fails with WSAEMSGSIZE and counts the 10 bytes it kept. */
static int truncatedReadCountsItsBytes(SOCKET sender, SOCKET receiver)
{
  GUID id = WSAID_WSARECVMSG;
  LPFN_WSARECVMSG recvMsg = NULL;
  DWORD got = 0;
  if (WSAIoctl(receiver, SIO_GET_EXTENSION_FUNCTION_POINTER, &id, sizeof id, &recvMsg, sizeof recvMsg, &got,
               NULL, NULL) != 0 ||
      !recvMsg) {
    printf("truncated datagram: WSARecvMsg unavailable (%d)\n", WSAGetLastError());
    return -1;
  }
  struct sockaddr_in to = addressOf(receiver);
  char out[100];
  for (int i = 0; i < (int)sizeof out; ++i)
    out[i] = (char)('a' + i % 26);
  sendto(sender, out, sizeof out, 0, (struct sockaddr *)&to, sizeof to);
  char in[10];
  memset(in, 0, sizeof in);
  WSABUF buf = {sizeof in, in};
  struct sockaddr_in from;
  WSAMSG msg;
  memset(&msg, 0, sizeof msg);
  msg.name = (struct sockaddr *)&from;
  msg.namelen = sizeof from;
  msg.lpBuffers = &buf;
  msg.dwBufferCount = 1;
  DWORD read = 12345;
  int failed = recvMsg(receiver, &msg, &read, NULL, NULL) != 0;
  int error = failed ? WSAGetLastError() : 0;
  int kept = memcmp(in, out, sizeof in) == 0;
  int asOnWindows = error == WSAEMSGSIZE && read == sizeof in && kept;
  printf("truncated datagram: 100 bytes read into 10 by WSARecvMsg: error %d, %lu bytes counted, the buffer "
         "%s (%s)\n",
         error, (unsigned long)read, kept ? "holds the first 10" : "does not hold the first 10",
         asOnWindows ? "as on Windows" : "Windows counts the 10 bytes kept");
  return asOnWindows;
}

int main(void)
{
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
    return 2;
  SOCKET sender = bound("127.0.0.1", 0);
  SOCKET receiver = bound("127.0.0.1", 0);
  if (sender == INVALID_SOCKET || receiver == INVALID_SOCKET) {
    printf("cannot bind loopback sockets (%d)\n", WSAGetLastError());
    return 2;
  }
  int source = chosenSourceArrives(sender, receiver);
  int boundSource = boundSourceArrives(receiver);
  int truncated = truncatedReadCountsItsBytes(sender, receiver);
  int keptApart = boundAddressKeepsToItself(sender, receiver);
  WSACleanup();
  if (source < 0 || boundSource < 0 || truncated < 0)
    return 2;
  return source && boundSource && truncated && keptApart ? 0 : 1;
}
