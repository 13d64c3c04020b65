#pragma once

#include "core/DevInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The K5 family's HTTP-like text protocol ("HDS/1.0") over multicast, as pure functions.
namespace K5Codec {

// A fresh client ID: a GUID as 36 upper-case characters without braces.
QByteArray NewClientId();

// The search request carrying this program instance's client ID.
QByteArray SearchRequest(const QByteArray &clientId);

// A reply that says "HDS/1.0 200 OK" and repeats our client ID, as a record keyed by its
// device ID; nothing for anything else (another instance's answers, our own requests). Texts
// are the bytes the camera sent, so they go back to it unchanged.
std::optional<TDevInfo> ParseReply(QByteArrayView datagram, const QByteArray &clientId);
// The same into a record kept between calls (a reply read again allocates nothing); false,
// with the record left undefined, for anything that is not our reply.
bool ParseReply(QByteArrayView datagram, const QByteArray &clientId, TDevInfo &into);

// The value of key in a reply text: from the first occurrence of key, the text after the next
// "=" up to the first CR or the end, at most 256 characters; empty when key does not occur.
QByteArrayView ReplyValue(QByteArrayView text, QByteArrayView key, QByteArray &storage);

struct SetCommands
{
  QList<QByteArray> datagrams; // in sending order; empty when nothing changed
  QString error;               // why nothing is sent
};

// The commands for what differs between the two records: network (CSeq 2), HTTP port (3),
// name (4) and DDNS (5). Content-Length counts the bytes that are sent.
SetCommands BuildSetCommands(const TDevInfo &newdev, const TDevInfo &olddev, const QByteArray &clientId,
                             const QByteArray &user, const QByteArray &pwd);

} // namespace K5Codec
