#pragma once

#include "core/DevInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

// The W4 family's comma-separated text protocol ("IMAGIAQUERY"/"IMAGIAREPLY"), pure functions.
namespace W4Codec {

using ScrambleKey = std::array<std::uint8_t, 8>;

// "IMAGIAQUERY,0".
QByteArray SearchQuery();

// Splits like a comma-text list: a comma ends a field; outside double quotes every byte from
// 1 to 32 also ends one and runs of them are skipped (so a field never holds a blank); a field
// that starts with a quote runs to the closing quote (two quotes stand for one); a comma at the
// very end adds an empty field; a NUL ends the text. Bytes, not decoded text: the separators
// are ASCII and never part of a character in the cameras' code pages.
QList<QByteArray> SplitCommaText(QByteArrayView text);

enum class Kind {
  Ignored,
  SearchReply, // "IMAGIAREPLY,0,..." with all 17 fields
  SetAnswer,   // "IMAGIAREPLY,3,..." that contains "success"
};

struct Message
{
  Kind kind = Kind::Ignored;
  TDevInfo dev; // SearchReply
};

// Texts are the bytes the camera sent, so they go back to it unchanged. A name with blanks,
// which the camera sends unquoted, is joined from its words with one blank each when the
// fields after it then read in place (its DNS fields as addresses): runs of blanks it had
// show as one.
Message Parse(QByteArrayView datagram);
// The same into a record kept between calls: a reply read again allocates nothing.
void Parse(QByteArrayView datagram, Message &into);

// Every byte XOR-ed with byte (i mod 8) of the key shared with the cameras.
QByteArray Scramble(const QByteArray &password, const ScrambleKey &key);

struct Commands
{
  QByteArray credentials; // "IMAGIAQUERY,3,...": sent first
  QByteArray settings;    // "IMAGIAQUERY,9,...": sent once the camera accepts the first
  QString error;          // why neither is sent
};

// Both set commands; a name or account SplitsCommaFields (core/Families.h) refuses, and an
// address with a comma or a control character, make the error and no command.
Commands BuildSetCommands(const TDevInfo &newinfo, const TDevInfo &oldinfo, const QByteArray &user,
                          const QByteArray &pwd, const ScrambleKey &key);

} // namespace W4Codec
