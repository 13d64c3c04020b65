#pragma once

#include "core/DevInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The W family's binary protocol ("MO_I" header) as pure functions: no sockets.
namespace WCodec {

constexpr int kHeaderSize = 23;
constexpr int kSearchRequestSize = 27;
constexpr int kSetRequestSize = 84;
constexpr int kNameWidth = 21; // the name field of a search reply, in UTF-8 bytes

// Header with operation 0 and body length 4; body 0, 0, 0, 1.
QByteArray SearchRequest();

// A search reply (operation 1, body length exactly 65 or 195, the whole body present) as a
// record; nothing for any other datagram, our own search request included.
// Texts are the bytes the camera sent (the name converted from UTF-8 to the code page).
std::optional<TDevInfo> ParseReply(QByteArrayView datagram);
// The same into a record kept between calls (a reply read again allocates nothing); false,
// with the record left undefined, for anything else.
bool ParseReply(QByteArrayView datagram, TDevInfo &into);

struct SetRequest
{
  QByteArray datagram; // 84 bytes when built
  QString error;       // why it was not built
};

// The set request for the new settings in info, with the given account (texts cut to 13
// bytes). The addresses must be four dotted numbers 0..255: anything else is refused rather
// than sent with its numbers wrapped into a byte, which would move the camera to an address
// nobody typed.
SetRequest BuildSetRequest(const QByteArray &user, const QByteArray &pwd, const TDevInfo &info);

} // namespace WCodec
