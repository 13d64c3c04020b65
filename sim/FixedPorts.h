#pragma once

#include <QHostAddress>
#include <QtGlobal>

// Ports picked in advance where simulated cameras and a finder on one machine must agree on a
// port before either binds it (the answers some families send to a fixed port, the cameras' web
// pages). A port found free by binding port 0 and letting go comes from the kernel's ephemeral
// range, and the kernel may hand it to the next socket bound to port 0 (a camera's, the
// finder's, another program's) before its owner binds it. These come from below that range
// (Linux 32768 up, Windows 49152 up), from a random start so two set-ups at once seldom meet,
// and never twice from one picker.
class FixedPorts
{
public:
  FixedPorts();

  // A UDP port nothing holds on any IPv4 address; 0 when none was found.
  quint16 udp();
  // A TCP port free for listening on address; 0 when none was found.
  quint16 tcp(const QHostAddress &address);

  static constexpr quint16 kFirst = 20000;
  static constexpr quint16 kLast = 32767;

private:
  template <typename Free> quint16 take(Free isFree);

  quint16 m_next;
};
