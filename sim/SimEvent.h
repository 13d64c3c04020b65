#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// One entry of a camera's log: a datagram it received, a reply it sent, or what it did with
// a command. Tests read these to check the exact bytes a finder sent.
struct SimEvent
{
  enum class Kind {
    Received,   // data: the datagram as received; peer: its sender
    Answered,   // data: the reply as sent; peer: where to; note: the source address used
    SendFailed, // data: the reply that could not be sent; note: why
    Applied,    // a set command changed the camera; note: the new values
    Refused,    // a command for this camera was not applied; note: why
    Ignored,    // a datagram that is not for this camera or not a request; note: why
    Announced,  // data: a message it sent unasked (ONVIF Hello, Bye); peer: where to; note: the source used
  };

  Kind kind = Kind::Received;
  QHostAddress peer;
  quint16 peerPort = 0;
  QByteArray data;
  QString note;
};

// "received", "answered", ...: the log file's event column.
QString KindName(SimEvent::Kind kind);

// Printable ASCII stays, backslash and the rest become \\, \r, \n, \t or \xNN, so a log line
// never breaks and a text protocol stays greppable.
QByteArray EscapeBytes(const QByteArray &data);

// One log-file line, tab-separated, no line end:
//   family  camera-id  event  peer:port  note  hex-of-data  escaped-data
// The camera ID is the one it started with (K9, W4, K8: MAC; W, K5: device ID).
QByteArray FormatEventLine(const QString &familyCode, const QString &cameraId, const SimEvent &event);
