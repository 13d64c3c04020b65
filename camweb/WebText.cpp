#include "camweb/WebText.h"

#include "core/Base64.h"

namespace {

constexpr char kCrLf[] = "\r\n";

bool holdsLineBreak(const QByteArray &text)
{
  return text.contains('\r') || text.contains('\n');
}

} // namespace

QByteArray BasicCredential(const QByteArray &user, const QByteArray &password)
{
  return EncodeBase64(user + ':' + password);
}

QByteArray EncodeQueryValue(const QByteArray &bytes)
{
  static constexpr char hex[] = "0123456789ABCDEF";
  QByteArray out;
  out.reserve(bytes.size() * 3);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                       b == '-' || b == '.' || b == '_' || b == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += hex[b >> 4];
      out += hex[b & 0x0F];
    }
  }
  return out;
}

namespace WebHeader {

QByteArray HostPort(const QByteArray &host, quint16 port)
{
  return "Host: " + host + ':' + QByteArray::number(port);
}
QByteArray HostOnly(const QByteArray &host)
{
  return "Host: " + host;
}
QByteArray HostOnlyNoBlank(const QByteArray &host)
{
  return "Host:" + host;
}
QByteArray Authorization(const QByteArray &credential)
{
  return "Authorization: Basic " + credential;
}
QByteArray ThreadId(int n)
{
  return "ThreadID: " + QByteArray::number(n);
}
QByteArray Referer(const QByteArray &host, quint16 port, const QByteArray &path)
{
  return "Referer: http://" + host + ':' + QByteArray::number(port) + path;
}
QByteArray Length(qsizetype bytes)
{
  return "Content-Length: " + QByteArray::number(bytes);
}

} // namespace WebHeader

std::optional<QByteArray> RawRequest::wire() const
{
  if (holdsLineBreak(line))
    return std::nullopt;
  QByteArray text = line + kCrLf;
  for (const QByteArray &h : headers) {
    if (holdsLineBreak(h))
      return std::nullopt;
    text += h + kCrLf;
  }
  if (endsWithEmptyLine)
    text += kCrLf + body;
  return text + kCrLf;
}

QByteArray ReplyLines::readLine()
{
  if (m_pos >= m_data.size())
    return {};
  const qsizetype end = m_data.indexOf(kCrLf, m_pos);
  if (end < 0) {
    QByteArray last = m_data.mid(m_pos);
    m_pos = m_data.size();
    return last;
  }
  QByteArray line = m_data.mid(m_pos, end - m_pos);
  m_pos = end + 2;
  return line;
}

void ReplyLines::skip(int count)
{
  for (int i = 0; i < count; ++i)
    readLine();
}

QList<QByteArray> ReplyLines::collect()
{
  QList<QByteArray> lines;
  // Every round consumes at least one byte, so this ends with the data.
  for (QByteArray l = readLine(); !l.isEmpty(); l = readLine())
    lines.append(l);
  return lines;
}

int CompleteLines(const QByteArray &data, int limit)
{
  int n = 0;
  for (qsizetype pos = data.indexOf(kCrLf); pos >= 0 && n < limit; pos = data.indexOf(kCrLf, pos + 2))
    ++n;
  return n;
}

qsizetype CollectEnd(const QByteArray &data, int skip)
{
  qsizetype pos = 0;
  for (int i = 0; i < 1 + skip; ++i) {
    const qsizetype end = data.indexOf(kCrLf, pos);
    if (end < 0)
      return -1;
    pos = end + 2;
  }
  // The collected lines end at the first empty line: a CR LF at a line start.
  for (;;) {
    const qsizetype end = data.indexOf(kCrLf, pos);
    if (end < 0)
      return -1;
    if (end == pos)
      return end + 2;
    pos = end + 2;
  }
}

bool HttpReplyComplete(const QByteArray &data)
{
  const qsizetype headEnd = data.indexOf("\r\n\r\n");
  if (headEnd < 0)
    return false;
  const QByteArray head = data.left(headEnd);
  const QList<QByteArray> lines = head.split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray l = lines[i].trimmed();
    const qsizetype colon = l.indexOf(':');
    if (colon < 0 || l.left(colon).trimmed().toLower() != "content-length")
      continue;
    bool ok = false;
    const qlonglong length = l.mid(colon + 1).trimmed().toLongLong(&ok);
    if (!ok || length < 0)
      return false;
    return data.size() - (headEnd + 4) >= length;
  }
  return false;
}

QByteArray StripScriptMarks(const QByteArray &text)
{
  QByteArray out = text;
  out.replace("var ", "");
  out.replace(";", "");
  return out;
}

ReplyPairList ReplyPairs(const QByteArray &text)
{
  const QByteArray plain = StripScriptMarks(text);
  ReplyPairList pairs;
  qsizetype pos = 0;
  while (pos < plain.size()) {
    qsizetype end = pos;
    while (end < plain.size() && plain[end] != '\r' && plain[end] != '\n')
      ++end;
    const QByteArray line = plain.mid(pos, end - pos);
    if (const qsizetype eq = line.indexOf('='); eq >= 0)
      pairs.append({line.left(eq), line.mid(eq + 1)});
    // CR LF counts as one break.
    if (end < plain.size() && plain[end] == '\r' && end + 1 < plain.size() && plain[end + 1] == '\n')
      ++end;
    pos = end + 1;
  }
  return pairs;
}

QByteArray PairValue(const ReplyPairList &pairs, const QByteArray &name)
{
  for (const ReplyPair &p : pairs)
    if (p.name.compare(name, Qt::CaseInsensitive) == 0)
      return p.value;
  return {};
}

QByteArray StripEnds(const QByteArray &text)
{
  return text.size() < 2 ? QByteArray() : text.mid(1, text.size() - 2);
}

QByteArray QuotedText(const QByteArray &text)
{
  const qsizetype first = text.indexOf('"');
  if (first < 0)
    return {};
  const qsizetype second = text.indexOf('"', first + 1);
  if (second < 0)
    return {};
  return text.mid(first + 1, second - first - 1);
}

std::optional<int> ReadNumber(const QByteArray &text)
{
  bool ok = false;
  const int n = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(n) : std::nullopt;
}

QByteArray ReadVarValue(const QByteArray &data, const QByteArray &name)
{
  const qsizetype at = name.isEmpty() ? -1 : data.indexOf(name);
  if (at < 0)
    return {};
  const QByteArray s = data.mid(at, 255);
  const qsizetype semi = s.indexOf(';');
  if (semi < 0)
    return {};
  // s is name, '=', '"', the value, '"', ';'.
  const qsizetype count = semi - name.size() - 3;
  if (count <= 0)
    return {};
  return s.mid(name.size() + 2, count);
}
