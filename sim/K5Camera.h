#pragma once

#include "sim/SimBytes.h"
#include "sim/SimCamera.h"

// A K5 camera: HTTP-like text ("HDS/1.0", CR LF line ends) on the group port.
// - "SEARCH * HDS/1.0" with the header lines CSeq:1, Client-ID:<id>, Accept-Type:text/HDP and
//   Content-Length:0 is answered with "HDS/1.0 200 OK", the asker's Client-ID and one
//   "Key=Value" line per setting. The answer goes to the reply target (the group and port in a
//   LAN), not to the sender: that is where the finder listens. Every search is answered, with
//   its own client ID; telling its answers from others' is the finder's job.
// - "CMD * HDS/1.0" with CSeq 2..5, Client-ID, Accept-Type:text/HDP, "Authorization:Basic
//   user:password" (plain text), Device-ID and Content-Length in bytes (the whole body with its
//   closing CR LF CR LF; for CSeq 4 the body without it). It names this camera by Device-ID.
//   CSeq 2 (netconf), 3 (httpport) and 4 (dnameset) need the camera's user and password;
//   CSeq 5 (ddnsset) needs the DDNS user and password the command itself sets. Commands are
//   never answered; malformed ones and wrong credentials are refused with the reason logged.
// Key order of the answer: a finder takes a key's first occurrence anywhere in the text, so
// no key's text appears in an earlier key ("IP=" before any other key containing "IP"). A
// configured value holding a later key's text ("MAC" in a name) moves that lookup to the
// value's line, as with real cameras.
class K5Camera : public SimCamera
{
public:
  K5Camera(CameraSetup setup, const QString &codePage, const QHostAddress &replyTo, quint16 replyPort);

  // Where search answers go; the simulator sets it once the group port is bound.
  void setReplyTarget(const QHostAddress &to, quint16 port)
  {
    m_replyTo = to;
    m_replyPort = port;
  }
  QByteArray searchReply(const QByteArray &clientId) const;

protected:
  QList<SimReply> handle(const QByteArray &data, const QHostAddress &from, quint16 fromPort) override;

private:
  QList<SimReply> handleSearch(const QByteArray &data, const QHostAddress &from, quint16 fromPort);
  void handleCommand(const QByteArray &data, const QHostAddress &from, quint16 fromPort);
  // Checks and applies one command body (without its closing CR LF CR LF); the reason when it
  // is refused, empty when applied.
  QString apply(int cseq, QByteArrayView text, const QByteArray &user, const QByteArray &password,
                QString *applied);

  SimCodePage m_codec;
  QHostAddress m_replyTo;
  quint16 m_replyPort = 0;
};
