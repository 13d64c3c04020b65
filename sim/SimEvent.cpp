/*
 * Turns a recorded event into one text line for the log. FormatEventLine joins seven columns with
 * tabs, taking the event word from KindName and passing free text through EscapeBytes, so a tab
 * inside an ID or note cannot shift the columns. The functions keep no state.
 */
#include "sim/SimEvent.h"

using namespace Qt::StringLiterals;

QString KindName(SimEvent::Kind kind)
{
  switch (kind) {
  case SimEvent::Kind::Received:
    return u"received"_s;
  case SimEvent::Kind::Answered:
    return u"answered"_s;
  case SimEvent::Kind::SendFailed:
    return u"send-failed"_s;
  case SimEvent::Kind::Applied:
    return u"applied"_s;
  case SimEvent::Kind::Refused:
    return u"refused"_s;
  case SimEvent::Kind::Ignored:
    return u"ignored"_s;
  case SimEvent::Kind::Announced:
    return u"announced"_s;
  }
  return {};
}

QByteArray EscapeBytes(const QByteArray &data)
{
  static constexpr char kHex[] = "0123456789abcdef";
  QByteArray out;
  out.reserve(data.size());
  for (char ch : data) {
    // Unsigned, because a negative char would give a negative index into kHex; byte 0xE9 becomes
    // \xe9.
    const auto c = static_cast<unsigned char>(ch);
    // Tested before the printable range, which contains the backslash too.
    if (c == '\\')
      out.append("\\\\");
    else if (c == '\r')
      out.append("\\r");
    else if (c == '\n')
      out.append("\\n");
    else if (c == '\t')
      out.append("\\t");
    else if (c >= 0x20 && c < 0x7F)
      out.append(ch);
    else
      out.append("\\x").append(kHex[c >> 4]).append(kHex[c & 0xF]);
  }
  return out;
}

QByteArray FormatEventLine(const QString &familyCode, const QString &cameraId, const SimEvent &event)
{
  // Without a peer the column is empty but keeps its tab, so later columns stay in place.
  const QByteArray peer = event.peer.isNull()
                              ? QByteArray()
                              : event.peer.toString().toUtf8() + ':' + QByteArray::number(event.peerPort);
  // The note is ours but may quote wire text, so it is escaped too (UTF-8 escaped bytewise).
  return EscapeBytes(familyCode.toUtf8()) + '\t' + EscapeBytes(cameraId.toUtf8()) + '\t' +
         KindName(event.kind).toUtf8() + '\t' + peer + '\t' + EscapeBytes(event.note.toUtf8()) + '\t' +
         event.data.toHex() + '\t' + EscapeBytes(event.data);
}
