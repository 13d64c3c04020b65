#pragma once

#include "sim/SimBytes.h"
#include "sim/SimCamera.h"

// A K8 camera: binary little-endian datagrams on its UDP port, each with the 8-byte header
// 0x10 0x10, command (u16), 0 (u16), body length (u16). Settings travel in the 128-byte
// parameter block: texts NUL-padded (IP 0, mask 16, gateway 32, DNS 48 and 64), ports at 80
// (HTTP), 82 (DDNS), 84 (data), 86 (multicast), MAC 88, serial 96, DHCP byte 103, name 104.
// - Search (3841, no body): answered with 36609, the configured result word and its block.
// - Queries 3855 (other parameters), 3858 (software version), 3859 (web-interface version)
//   carrying a block with its MAC: answered with 36623 (480 bytes), 36626, 36627 (152 bytes).
// - Modify (3842): old block at 8, new block at 136. Applied when the old block's MAC is its
//   own (the protocol has no password); never answered. The serial number stays.
// Answers go to the sender's address and port. Anything else is ignored with the reason.
class K8Camera : public SimCamera
{
public:
  static constexpr quint16 kSearch = 3841;
  static constexpr quint16 kModify = 3842;
  static constexpr quint16 kOther = 3855;
  static constexpr quint16 kSoftVersion = 3858;
  static constexpr quint16 kWebVersion = 3859;
  static constexpr quint16 kReplyBit = 0x8000;
  static constexpr int kBlockSize = 128;
  static constexpr int kOtherSize = 344;

  K8Camera(CameraSetup setup, const QString &codePage);

  QByteArray paramBlock() const;
  QByteArray searchReply() const;
  QByteArray otherReply() const;
  QByteArray versionReply(quint16 command) const;

protected:
  QList<SimReply> handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort) override;

private:
  void modify(QByteArrayView newBlock, const QHostAddress &from, quint16 fromPort);

  SimCodePage m_codec;
};
