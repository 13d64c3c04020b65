#pragma once

#include "sim/SimBytes.h"
#include "sim/SimCamera.h"

// A K9 camera: line-oriented text on its UDP port.
// - A datagram containing "SEARCH * CTP/1.0" is answered with "REPLY * CTP/1.0" and one
//   "-key value" line per setting (CR LF line ends), "-ddn" last so that a reader taking the
//   last line that contains a key still sees the server there.
// - "CMD setip CTP/1.0" with a Content-Length header equal to the body's byte count, a body of
//   the twelve "-key value" lines (each once) ending in CR LF CR LF. It names this camera when
//   its -mac equals the camera's MAC (compared normalised) and its -interface the camera's
//   current IP: both, so a command built with the new address in place of the old one is
//   caught. Right -pswd: the values are applied and "CTP/1.0 200 OK" answered; wrong -pswd:
//   "CTP/1.0 401 Unauthorized" and nothing changes. -sn and -mac are identity and stay.
// - Malformed commands (bad header, length mismatch, missing or unknown keys, values that are
//   not addresses or numbers) are refused without an answer; the log says why.
// Answers go to the sender's address and port. Texts use the configured 8-bit code page.
class K9Camera : public SimCamera
{
public:
  explicit K9Camera(CameraSetup setup, const QString &codePage = QStringLiteral("System"));

  QByteArray searchReply() const;

  static QByteArray okReply() { return QByteArrayLiteral("CTP/1.0 200 OK\r\n\r\n"); }
  static QByteArray unauthorizedReply() { return QByteArrayLiteral("CTP/1.0 401 Unauthorized\r\n\r\n"); }

protected:
  QList<SimReply> handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort) override;

private:
  QList<SimReply> handleSet(const QByteArray &data, const QHostAddress &from, quint16 fromPort);

  SimCodePage m_codec;
};
