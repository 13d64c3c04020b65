#pragma once

#include "sim/SimBytes.h"
#include "sim/SimCamera.h"

#include <array>

// A W4 camera: comma-separated text on its UDP port (shared with W cameras).
// - "IMAGIAQUERY,0" (exactly) is answered with the 17 fields "IMAGIAREPLY,0,MAC,IP:port,mask,
//   gateway,name,DHCP 0/1,NULL,DNS 1,DNS 2,NULL,DDNS server,NULL,DDNS user,DDNS password,
//   version" (empty DDNS user or password as "NULL"). A blank in a value is sent as it is: a
//   finder that splits at blanks then sees later fields shifted, as with real cameras.
// - "IMAGIAQUERY,3,MAC,NAME,USER,SCRAMBLED": the credentials command. The password is the rest
//   of the datagram after the fifth comma (scrambled bytes may be commas), unscrambled with the
//   configured key. For its own MAC and the right user and password it answers
//   "IMAGIAREPLY,3,<MAC>,success" and trusts the sender's address; a wrong login is answered
//   "IMAGIAREPLY,3,<MAC>,failed" (visible in tests, and without "success" a finder sends no
//   settings) and withdraws that trust. The name is not applied here.
// - "IMAGIAQUERY,9,OLDMAC,NEWMAC,IP:PORT,MASK,GW,NAME,null,null,DNS1,DNS2,USER,PWD,": applied
//   when OLDMAC is its own, the sender is trusted and USER and PWD (in the clear; the rest after
//   the 13th comma, less the final comma) match. Never answered.
// Answers go to the sender's address at the reply port (9999 in a LAN), not to its port.
class W4Camera : public SimCamera
{
public:
  W4Camera(CameraSetup setup, const QString &codePage, const std::array<quint8, 8> &key, quint16 replyPort);

  QByteArray searchReply() const;
  // XOR with the key byte (i mod 8): scrambles and unscrambles alike.
  static QByteArray scramble(QByteArrayView password, const std::array<quint8, 8> &key);

protected:
  QList<SimReply> handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort) override;

private:
  QList<SimReply> handleCredentials(const QByteArray &data, const QHostAddress &from, quint16 fromPort);
  void handleSettings(const QByteArray &data, const QHostAddress &from, quint16 fromPort);

  SimCodePage m_codec;
  std::array<quint8, 8> m_key;
  quint16 m_replyPort;
  QList<QHostAddress> m_trusted; // senders whose credentials were accepted
};
