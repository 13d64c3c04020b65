#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Helpers for reading camera replies as bytes. Texts are taken from the datagram as the camera
// sent them, never decoded and re-encoded, so a name whose bytes are not valid in the code
// page goes back to the camera unchanged.

// Copies src into dst, reusing dst's storage when it is large enough and not shared: reading
// the same reply into the same record again allocates nothing.
void AssignBytes(QByteArray &dst, QByteArrayView src);

// Where needle first occurs in text at or after from, or -1. Short keys in replies of a few
// hundred bytes: a scan for the first byte and a compare beats the general search.
qsizetype FindBytes(QByteArrayView text, QByteArrayView needle, qsizetype from = 0);

// Without leading and trailing bytes up to 0x20 (blanks and control characters).
QByteArrayView TrimControls(QByteArrayView text);

// Where the text continues after its first n characters in the configured code page (a
// character as the UI counts it, a UTF-16 unit), or -1 when the bytes before that point do not
// decode and encode back to themselves. Past the end of the text: its size.
qsizetype ByteOffsetOfChar(QByteArrayView text, qsizetype n);

// The text without its first n characters, and its first n characters: views into text when
// the characters map to bytes, otherwise into storage, which then holds the decoded part
// encoded again (text that is not valid in the code page to begin with).
QByteArrayView AfterChars(QByteArrayView text, qsizetype n, QByteArray &storage);
QByteArrayView FirstChars(QByteArrayView text, qsizetype n, QByteArray &storage);
