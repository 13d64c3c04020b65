#pragma once

#include "core/DevInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The one pair of conversions between a record's texts and the UI's Unicode, keyed by the
// record's family. A family whose wire texts are Unicode (FamilyInfo::unicodeTexts) keeps them
// as UTF-8, so a name in any script survives any code page; every other family keeps the
// configured code page's bytes (AnsiCodec), as its cameras send and expect them.

QString RecordText(int nDevType, QByteArrayView text);
QByteArray RecordBytes(int nDevType, const QString &text);

inline QString RecordText(const TDevInfo &rec, QByteArrayView text)
{
  return RecordText(rec.nDevType, text);
}
inline QByteArray RecordBytes(const TDevInfo &rec, const QString &text)
{
  return RecordBytes(rec.nDevType, text);
}

// True when a record of the family holds the text as typed: the conversion replaces nothing,
// so what reaches the camera is what the user typed. Always for a Unicode family.
bool RecordHolds(int nDevType, const QString &text);

// Why a text was refused (English, for the command line): "the FIELD holds characters that
// code page CP cannot hold; nothing was sent".
QString UnfitDetail(const QString &field);
