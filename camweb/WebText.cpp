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
  // Room for the worst case, in which every byte becomes three characters.
  out.reserve(bytes.size() * 3);
  for (const char c : bytes) {
    // Unsigned before the shift: where char is signed, byte 0xE9 would shift to a negative index
    // into hex. As 233 it gives digits 14 and 9, so "%E9".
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
  // The body follows the empty line, so its own line breaks cannot add a header and are not
  // checked. With the flag the text ends in header CR LF, CR LF, body, CR LF; without it the final
  // CR LF below is the empty line that ends the headers.
  if (endsWithEmptyLine)
    text += kCrLf + body;
  return text + kCrLf;
}

RawRequest ClientRequest(const QByteArray &host, quint16 port, const QByteArray &pathAndQuery)
{
  const QByteArray hostLine = port == 80 ? WebHeader::HostOnly(host) : WebHeader::HostPort(host, port);
  return {"GET " + pathAndQuery + " HTTP/1.1",
          {hostLine, WebHeader::ClientAccept, WebHeader::ClientAgent, "Connection: close"}};
}

bool IsRequestTarget(const QByteArray &pathAndQuery)
{
  if (!pathAndQuery.startsWith('/'))
    return false;
  // Bytes above 0x7F fail whether char is signed or not: as negative values they are below the
  // blank, as positive ones above '~'.
  for (const char c : pathAndQuery)
    if (c <= ' ' || c > '~')
      return false;
  return true;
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
  // The CR LF is consumed but not returned: on "ab\r\ncd" the first read gives "ab" and moves to
  // 4, the second gives "cd" as the unterminated rest.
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
  // The empty line that stops the loop has been consumed too, so rest() then begins with the data
  // after it.
  QList<QByteArray> lines;
  // Every round consumes at least one byte, so this ends with the data.
  for (QByteArray l = readLine(); !l.isEmpty(); l = readLine())
    lines.append(l);
  return lines;
}

int CompleteLines(const QByteArray &data, int limit)
{
  int n = 0;
  // An unterminated tail does not count: "a\r\nb\r\nc" gives 2. Stepping by 2 passes the CR LF
  // just found.
  for (qsizetype pos = data.indexOf(kCrLf); pos >= 0 && n < limit; pos = data.indexOf(kCrLf, pos + 2))
    ++n;
  return n;
}

qsizetype CollectEnd(const QByteArray &data, int skip)
{
  qsizetype pos = 0;
  // Passes the status line and the skipped lines whatever they hold; an empty one among them does
  // not end the collection.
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
    // With skip 0, "S\r\nA\r\n\r\nB" leaves pos at 3 after the status line and at 6 after "A"; the
    // CR LF at 6 is the empty line, and the result 8 is the index of "B".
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
    // The first Content-Length line decides; an unreadable one means the end cannot be told from
    // the length, so the answer stays false.
    const qlonglong length = l.mid(colon + 1).trimmed().toLongLong(&ok);
    if (!ok || length < 0)
      return false;
    return data.size() - (headEnd + 4) >= length;
  }
  return false;
}

namespace {

// Reads one header line from data at pos (up to LF, without a CR before it); false while the
// line has not ended.
bool nextHeadLine(const QByteArray &data, qsizetype &pos, QByteArray &line)
{
  const qsizetype lf = data.indexOf('\n', pos);
  if (lf < 0)
    return false;
  line = data.mid(pos, lf - pos);
  if (line.endsWith('\r'))
    line.chop(1);
  pos = lf + 1;
  return true;
}

// "HTTP/d.d nnn ...": the status code, or -1.
int statusCodeOf(const QByteArray &line)
{
  // The shortest accepted line is "HTTP/1.1 200", 12 characters: the blank at index 8, the digits
  // at 9 to 11. The version digits themselves are not checked.
  if (line.size() < 12 || !line.startsWith("HTTP/") || line[8] != ' ')
    return -1;
  int code = 0;
  for (int i = 9; i < 12; ++i) {
    if (line[i] < '0' || line[i] > '9')
      return -1;
    code = code * 10 + (line[i] - '0');
  }
  // A fourth digit or other text glued to the code makes it unreadable, so "HTTP/1.1 2000" gives
  // -1.
  if (line.size() > 12 && line[12] != ' ')
    return -1;
  return code;
}

// A chunked body from pos; Incomplete until the last chunk and the trailer have arrived.
HttpReply::State readChunks(const QByteArray &data, qsizetype pos, QByteArray &body)
{
  QByteArray line;
  // Every round consumes a size line, so this ends with the data.
  for (;;) {
    if (!nextHeadLine(data, pos, line))
      return HttpReply::State::Incomplete;
    // Anything after a ";" on the size line is a chunk extension and is ignored.
    const qsizetype semi = line.indexOf(';');
    const QByteArray digits = (semi < 0 ? line : line.left(semi)).trimmed();
    bool ok = false;
    // Sizes are hexadecimal: "1A" announces 26 bytes.
    const qlonglong size = digits.toLongLong(&ok, 16);
    if (!ok || size < 0 || digits.size() > 15)
      return HttpReply::State::Bad;
    if (size == 0) {
      // Trailer lines up to the empty one.
      for (;;) {
        if (!nextHeadLine(data, pos, line))
          return HttpReply::State::Incomplete;
        if (line.isEmpty())
          return HttpReply::State::Complete;
      }
    }
    // Compared as remaining bytes, so that a huge announced size is never added to pos and cannot
    // overflow it.
    if (data.size() - pos < size)
      return HttpReply::State::Incomplete;
    body += data.mid(pos, size);
    pos += size;
    // Chunk data is followed by a line break of its own. "5\r\nhello\r\n0\r\n\r\n" gives the body
    // "hello"; text where that break belongs means the size did not match the data.
    if (!nextHeadLine(data, pos, line))
      return HttpReply::State::Incomplete;
    if (!line.isEmpty())
      return HttpReply::State::Bad;
  }
}

} // namespace

HttpReply ReadHttpReply(const QByteArray &data, bool ended)
{
  HttpReply r;
  qsizetype pos = 0;
  QByteArray line;
  // Interim replies (100 Continue) come before the real one; each round consumes a header block.
  for (;;) {
    if (!nextHeadLine(data, pos, line)) {
      // A first line that can no longer be HTTP need not wait for its end.
      if (!QByteArray("HTTP/").startsWith(data.left(5)))
        r.state = HttpReply::State::Bad;
      return r;
    }
    r.statusLine = line;
    r.status = statusCodeOf(line);
    if (r.status < 0) {
      r.state = HttpReply::State::Bad;
      return r;
    }
    // Declared inside the loop so that the headers of an interim reply do not carry over to the
    // real one.
    bool chunked = false;
    std::optional<qlonglong> length;
    for (;;) {
      if (!nextHeadLine(data, pos, line))
        return r;
      if (line.isEmpty())
        break;
      const qsizetype colon = line.indexOf(':');
      if (colon < 0)
        continue;
      const QByteArray name = line.left(colon).trimmed().toLower();
      const QByteArray value = line.mid(colon + 1).trimmed();
      if (name == "transfer-encoding") {
        chunked = value.toLower().contains("chunked");
      } else if (name == "content-length") {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        // A repeated length is accepted when it agrees with the earlier one; two different lengths
        // leave the end of the body undecided, so the reply is Bad.
        if (!ok || n < 0 || (length && *length != n)) {
          r.state = HttpReply::State::Bad;
          return r;
        }
        length = n;
      }
    }
    if (r.status >= 100 && r.status < 200)
      continue;
    // Chunks take precedence over a Content-Length in the same reply, as HTTP prescribes.
    if (chunked) {
      r.state = readChunks(data, pos, r.body);
    } else if (r.status == 204 || r.status == 304) {
      // These two statuses have no body by definition, so a Content-Length sent with them must not
      // be waited for.
      r.state = HttpReply::State::Complete;
    } else if (length) {
      // Bytes beyond the announced length are left out of the body.
      if (data.size() - pos >= *length) {
        r.body = data.mid(pos, *length);
        r.state = HttpReply::State::Complete;
      }
    } else if (ended) {
      r.body = data.mid(pos);
      r.state = HttpReply::State::Complete;
    }
    // Chunks gathered before the data ran out are dropped, so a body is handed out only with
    // Complete.
    if (r.state != HttpReply::State::Complete)
      r.body.clear();
    return r;
  }
}

QByteArray StripScriptMarks(const QByteArray &text)
{
  QByteArray out = text;
  out.replace("var ", "");
  out.replace(";", "");
  return out;
}

namespace {

bool isBlank(char c)
{
  return c == ' ' || c == '\t';
}

// One pair line: the marks go everywhere but inside the quoted value.
std::optional<ReplyPair> pairOf(const QByteArray &line)
{
  const qsizetype eq = line.indexOf('=');
  if (eq < 0)
    return std::nullopt;
  qsizetype open = eq + 1;
  while (open < line.size() && isBlank(line[open]))
    ++open;
  // Searching from the end lets the value hold the same quote character. close is -1 without an
  // opening quote and equals open when the quote is never closed; both take the plain path below.
  const qsizetype close =
      open < line.size() && (line[open] == '\'' || line[open] == '"') ? line.lastIndexOf(line[open]) : -1;
  if (close <= open) {
    const QByteArray plain = StripScriptMarks(line);
    const qsizetype at = plain.indexOf('='); // no mark holds a "=", so it is the same one
    return ReplyPair{plain.left(at), plain.mid(at + 1)};
  }
  // No "var " can run across the "=" or a quote, so stripping the parts apart is stripping
  // the line, except inside the quotes.
  return ReplyPair{StripScriptMarks(line.left(eq)), StripScriptMarks(line.mid(eq + 1, open - eq - 1)) +
                                                        line.mid(open, close - open + 1) +
                                                        StripScriptMarks(line.mid(close + 1))};
}

} // namespace

ReplyPairList ReplyPairs(const QByteArray &text)
{
  ReplyPairList pairs;
  qsizetype pos = 0;
  while (pos < text.size()) {
    qsizetype end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
      ++end;
    // A line without "=" gives no pair, which also disposes of empty lines.
    if (std::optional<ReplyPair> p = pairOf(text.mid(pos, end - pos)))
      pairs.append(std::move(*p));
    // CR LF counts as one break.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    pos = end + 1;
  }
  return pairs;
}

QByteArray PairValue(const ReplyPairList &pairs, const QByteArray &name)
{
  // The first of several equal names wins. A pair with an empty value and a missing pair both give
  // the empty text.
  for (const ReplyPair &p : pairs)
    if (p.name.compare(name, Qt::CaseInsensitive) == 0)
      return p.value;
  return {};
}

QByteArray StripEnds(const QByteArray &text)
{
  // The two characters are removed whatever they are; nothing checks that they are quotes.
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
  // Empty text, trailing letters and values outside the range of int all give nothing.
  return ok ? std::optional<int>(n) : std::nullopt;
}

namespace {

constexpr qsizetype kVarReach = 255;

// s is the text from the name's start, at most kVarReach characters: name, '=', '"', the
// value, '"', ';', read up to the first ";".
QByteArray varUpToFirstSemicolon(const QByteArray &s, const QByteArray &name)
{
  const qsizetype semi = s.indexOf(';');
  if (semi < 0)
    return {};
  // The 3 stands for the "=" and the two quotes, which are taken by position and not checked. For
  // ab="xy"; the semicolon is at 7, so 7 - 2 - 3 = 2 characters are read from index 4.
  const qsizetype count = semi - name.size() - 3;
  if (count <= 0)
    return {};
  return s.mid(name.size() + 2, count);
}

// own is the name's line from the name's start (within kVarReach): the value when the line is
// `name="value";` alone, blanks after it allowed.
std::optional<QByteArray> varOnOwnLine(QByteArrayView own, const QByteArray &name)
{
  const qsizetype n = name.size();
  qsizetype end = own.size();
  while (end > 0 && isBlank(own[end - 1]))
    --end;
  // The four characters after the name are at least =""; and this bound keeps the indexing below,
  // and the length of value, from going negative.
  if (end < n + 4 || own[n] != '=' || own[n + 1] != '"' || own[end - 2] != '"' || own[end - 1] != ';')
    return std::nullopt;
  const QByteArrayView value = own.sliced(n + 2, end - 2 - (n + 2));
  // Two assignments on one line: the first ";" ends the value.
  if (value.contains("\";"))
    return std::nullopt;
  return value.toByteArray();
}

} // namespace

QByteArray ReadVarValue(const QByteArray &data, const QByteArray &name)
{
  // indexOf would find an empty name at 0, so it is treated as not occurring.
  const qsizetype at = name.isEmpty() ? -1 : data.indexOf(name);
  if (at < 0)
    return {};
  const QByteArray s = data.mid(at, kVarReach);
  qsizetype lineEnd = 0;
  while (lineEnd < s.size() && s[lineEnd] != '\r' && s[lineEnd] != '\n')
    ++lineEnd;
  // An own-line value that is empty still counts as found and is returned here, without the
  // fallback.
  if (std::optional<QByteArray> v = varOnOwnLine(QByteArrayView(s).first(lineEnd), name))
    return *v;
  return varUpToFirstSemicolon(s, name);
}

QByteArray ReadVarValue(const QList<QByteArray> &lines, const QByteArray &name)
{
  const QByteArray joined = lines.join();
  const qsizetype at = name.isEmpty() ? -1 : joined.indexOf(name);
  if (at < 0)
    return {};
  qsizetype start = 0;
  for (const QByteArray &line : lines) {
    if (at < start + line.size()) {
      // A name that runs across the joint of two lines has no line of its own: with "ab" and "cd",
      // "bc" starts at 1 but ends at 3, past the first line. Only the joined search below applies
      // then.
      if (at + name.size() <= start + line.size()) {
        const QByteArrayView own = QByteArrayView(line).sliced(at - start);
        if (std::optional<QByteArray> v = varOnOwnLine(own.first(qMin(own.size(), kVarReach)), name))
          return *v;
      }
      break;
    }
    // start is the offset of the current line within joined, which makes at - start the name's
    // position in that line.
    start += line.size();
  }
  return varUpToFirstSemicolon(joined.mid(at, kVarReach), name);
}

// The value of a header of the final reply (several lines joined with ", "), found by its name
// without case. Lines may end in LF alone.
QByteArray HttpHeaderValue(const QByteArray &data, const QByteArray &statusLine, const QByteArray &name)
{
  qsizetype at = data.indexOf(statusLine);
  if (at < 0)
    return {};
  QList<QByteArray> values;
  at = data.indexOf('\n', at);
  while (at >= 0) {
    const qsizetype end = data.indexOf('\n', at + 1);
    const QByteArray line = data.mid(at + 1, end < 0 ? -1 : end - at - 1).trimmed();
    if (line.isEmpty())
      break;
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      values.append(line.mid(colon + 1).trimmed());
    at = end;
  }
  return values.join(", ");
}
