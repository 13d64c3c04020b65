#pragma once

#include "sim/SimCamera.h"

class QUdpSocket;

// The one place that decides a reply's source address. All cameras share one socket per
// port, so a reply leaves from the camera's own IP only through a per-datagram source
// (IP_PKTINFO): when that IP is a local address (a test LAN adds each camera's IP to its
// interface) the finder sees each camera at its own address. When the IP is not local the
// kernel refuses that send, and the reply goes again from the default address.
struct SendOutcome
{
  bool sent = false;
  QString note; // "from 10.0.0.5", "from the default address (...)", or why nothing was sent
};

SendOutcome SendReply(QUdpSocket &socket, const SimReply &reply);
