#pragma once

#include "sim/SimCamera.h"

// A W camera: binary "MO_I" datagrams on its UDP port. Header (23 bytes): "MO_I", operation
// (2 bytes, little-endian) at 4, zeros, body length (4 bytes, little-endian) at 15, zeros.
// - Search request: operation 0, body 0,0,0,1 (27 bytes). Answered with operation 1 and the
//   195-byte body (65 for a "short" camera), unicast to the sender's address and port: the
//   finder reads replies on the socket it asked from, and a unicast answer keeps test LANs
//   free of broadcast echoes.
// - Set request: operation 2, 61-byte body (84 bytes), naming the camera by the device ID at
//   27. Applies IP, mask, gateway, DNS and HTTP port; the user name and password at 40 and 53
//   are logged, and checked only when the camera has a password configured. No answer is
//   sent: the finder learns the outcome from the next search.
// Anything else (other families' text queries, malformed headers, other operations) is
// ignored and logged with the reason.
class WCamera : public SimCamera
{
public:
  static constexpr int kHeaderSize = 23;
  static constexpr int kLongBody = 195;
  static constexpr int kShortBody = 65;
  static constexpr int kSetSize = 84;

  explicit WCamera(CameraSetup setup);

  QByteArray searchReply() const;

protected:
  QList<SimReply> handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort) override;

private:
  QList<SimReply> handleSet(const QByteArray &data, const QHostAddress &from, quint16 fromPort);
};
