#pragma once

#include "core/DevInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The K9 family's line-oriented text protocol ("CTP/1.0") as pure functions: no sockets.
namespace K9Codec {

// "SEARCH * CTP/1.0" CR LF CR LF.
QByteArray SearchQuery();

enum class Kind {
  Ignored,     // neither a search reply nor a status reply (our own query, noise)
  SearchReply, // "REPLY * CTP/1.0" with one "-key value" line per setting
  StatusReply, // the answer to a set command: "CTP/1.0 200 OK" or "CTP/1.0 401 Unauthorized"
};

struct Message
{
  Kind kind = Kind::Ignored;
  TDevInfo dev;    // SearchReply: the parsed record (family K9, lifetime set)
  QString text;    // StatusReply: the received text
  bool accepted{}; // StatusReply: true for 200 OK, false for 401
};

// Reads one datagram (8-bit text in the configured code page). Texts are the bytes the camera
// sent, so they go back to it unchanged.
Message Parse(QByteArrayView datagram);
// The same into a record kept between calls: a reply read again allocates nothing. Fields the
// reply does not carry are left as they are (empty in a record used only for K9 replies).
void Parse(QByteArrayView datagram, Message &into);

// The set command: header with the body's byte count, then the body built from the new record,
// the device's current address and the password. Texts go out as the record's 8-bit bytes, so
// a name read from a camera goes back to it unchanged. Empty error when built.
struct SetCommand
{
  QByteArray datagram;
  QString error;
};
SetCommand BuildSetCommand(const TDevInfo &newinfo, const QByteArray &oldip, const QByteArray &pwd);

} // namespace K9Codec
