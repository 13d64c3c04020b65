#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// The byte-level pieces every camera web exchange shares: credentials, query values, request
// composition and the reading of replies. Everything here is a pure function over 8-bit texts
// (the configured code page), so each rule is a table test and a fuzz target.

// Base64 of user ":" password, one unbroken line whatever the length.
QByteArray BasicCredential(const QByteArray &user, const QByteArray &password);

// Letters, digits and "-._~" stay; every other byte becomes "%XX" (upper-case hex). The caller
// chooses the bytes: code-page bytes on raw requests, UTF-8 on client requests. A user's text
// thus never adds or changes a query key.
QByteArray EncodeQueryValue(const QByteArray &bytes);

// The fixed header lines of raw requests (the cameras' web pages expect a browser's).
namespace WebHeader {
inline constexpr char AcceptAny[] = "Accept: */*";
inline constexpr char AcceptList[] =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/x-ms-application, application/x-ms-xbap, application/vnd.ms-xpsdocument, "
    "application/xaml+xml, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*";
inline constexpr char Language[] = "Accept-Language: zh-cn";
inline constexpr char Encoding[] = "Accept-Encoding: gzip, deflate";
inline constexpr char Agent1[] =
    "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727)";
inline constexpr char Agent2[] =
    "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR "
    "3.0.04506.648; .NET CLR 3.5.21022; InfoPath.1; .NET CLR 3.0.4506.2152; .NET CLR 3.5.30729)";
inline constexpr char Agent3[] =
    "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR "
    "3.0.04506.648; .NET CLR 3.5.21022; InfoPath.1; .NET CLR 3.0.4506.2152; .NET CLR 3.5.30729; SE 2.X "
    "MetaSr "
    "1.0)";
inline constexpr char Agent4[] =
    "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR "
    "3.0.04506.648; .NET CLR 3.5.21022; InfoPath.1; .NET CLR 3.0.4506.2152; .NET CLR 3.5.30729; .NET4.0C; "
    ".NET4.0E; SE 2.X MetaSr 1.0)";
inline constexpr char KeepAlive[] = "Connection: Keep-Alive";
inline constexpr char Cookie[] =
    "Cookie: noshow=0; browser=0; loginuser=admin; loginpass=; loginpri=255; split=1";
inline constexpr char NoCache[] = "Cache-Control: no-cache";
// The HTTP client's own two header lines.
inline constexpr char ClientAccept[] = "Accept: text/html, */*";
inline constexpr char ClientAgent[] = "User-Agent: Mozilla/3.0 (compatible; Indy Library)";

QByteArray HostPort(const QByteArray &host, quint16 port); // "Host: h:p"
QByteArray HostOnly(const QByteArray &host);               // "Host: h"
QByteArray HostOnlyNoBlank(const QByteArray &host);        // "Host:h"
QByteArray Authorization(const QByteArray &credential);    // "Authorization: Basic ..."
QByteArray ThreadId(int n);                                // "ThreadID: n"
QByteArray Referer(const QByteArray &host, quint16 port,
                   const QByteArray &path); // "Referer: http://h:p/path"
QByteArray Length(qsizetype bytes);         // "Content-Length: n"
} // namespace WebHeader

// One raw request as the cameras expect it. Most texts end after their last header line and
// the send adds the empty line; some end with an empty line of their own (and a POST with its
// body), and the send still adds one CR LF.
struct RawRequest
{
  QByteArray line;
  QList<QByteArray> headers;
  bool endsWithEmptyLine = false;
  QByteArray body{}; // only with endsWithEmptyLine

  // The bytes as written to the connection, or nothing when the request line or a header
  // holds a CR or LF (a camera or user text must never add a line to a request).
  std::optional<QByteArray> wire() const;
};

// A GET of a camera page as the HTTP client sends it, for requests that must go out exactly
// once on a raw connection: "Host" (without ":80", as the client writes it), the client's
// Accept and User-Agent, and "Connection: close" (one request per connection, and a reply
// without a length ends with the connection). pathAndQuery is already encoded.
RawRequest ClientRequest(const QByteArray &host, quint16 port, const QByteArray &pathAndQuery);
// True for an encoded path and query that can stand in a request line: "/" first, then
// visible ASCII only (no blank, no line break).
bool IsRequestTarget(const QByteArray &pathAndQuery);

// Reads a received reply the way a line reader on the stream would: a line ends at CR LF
// (a lone CR or LF is part of the line); at the end of the data a read returns what is left,
// possibly empty.
class ReplyLines
{
public:
  explicit ReplyLines(const QByteArray &data) : m_data(data) {}
  QByteArray readLine();
  void skip(int count);
  // Lines up to the first empty one (or the end), without it.
  QList<QByteArray> collect();
  bool atEnd() const { return m_pos >= m_data.size(); }
  // What has not been read yet.
  QByteArray rest() const { return m_data.mid(m_pos); }

private:
  QByteArray m_data;
  qsizetype m_pos = 0;
};

// Number of complete (CR LF terminated) lines in data, counting at most `limit`.
int CompleteLines(const QByteArray &data, int limit);
// Where the data after the status line, `skip` more lines and the first empty line begins;
// -1 while they have not all arrived.
qsizetype CollectEnd(const QByteArray &data, int skip);
// True when data holds a whole header block with a Content-Length and that many body bytes:
// a keep-alive server has said all it will say for this request.
bool HttpReplyComplete(const QByteArray &data);

// A whole HTTP reply read from a raw connection: the status line, the header lines, and the
// body by Content-Length, by chunks, or up to the end of the stream. Interim 1xx replies are
// passed over. Lines may end in LF alone.
struct HttpReply
{
  enum class State {
    Incomplete, // more must arrive (or, once the stream ended, it was cut short)
    Complete,
    Bad, // not an HTTP reply, or a length or chunk that cannot be read
  };
  State state = State::Incomplete;
  int status = 0;
  QByteArray statusLine;
  QByteArray body;
};
// `ended`: the camera closed the connection after `data`, which ends a reply without a length.
HttpReply ReadHttpReply(const QByteArray &data, bool ended);
// The value of a header of the reply whose status line is `statusLine` (several lines joined
// with ", "), found by its name without case. Lines may end in LF alone.
QByteArray HttpHeaderValue(const QByteArray &data, const QByteArray &statusLine, const QByteArray &name);

// Status tests compare exactly, anywhere in the examined text: "HTTP/1.0 200 OK" does not pass
// a test for "HTTP/1.1 200 OK" and the reverse.
namespace Status {
inline constexpr char Ok10[] = "HTTP/1.0 200 OK";
inline constexpr char Ok11[] = "HTTP/1.1 200 OK";
inline constexpr char Unauthorized11[] = "HTTP/1.1 401 Unauthorized";
inline constexpr char Unavailable11[] = "HTTP/1.1 501 Service Unavailable";
} // namespace Status
inline bool Passes(const QByteArray &examined, const char *expected)
{
  return examined.contains(expected);
}

// The script-variable reply ("var name=value;" lines): lines split at CR, LF or CR LF, a line
// with "=" is a pair split at its first "=", every "var " and ";" removed from it, except
// within a quoted value: the quote that opens the value (the first character after "=" and
// any blanks, ' or ") up to the last such quote on the line stays as the camera sent it, so an
// SSID such as "Lab; 5G" keeps its semicolon. A reply without "var " or ";" inside its quoted
// values reads as if the marks were removed everywhere.
struct ReplyPair
{
  QByteArray name;
  QByteArray value;
};
using ReplyPairList = QList<ReplyPair>;
// The text without any "var " and ";".
QByteArray StripScriptMarks(const QByteArray &text);
ReplyPairList ReplyPairs(const QByteArray &text);
// First pair whose name equals `name` ignoring ASCII case; empty when none.
QByteArray PairValue(const ReplyPairList &pairs, const QByteArray &name);
// The text without its first and last character (empty stays empty).
QByteArray StripEnds(const QByteArray &text);
// Between the first and the second double quote; empty with fewer than two.
QByteArray QuotedText(const QByteArray &text);
// A decimal integer (blanks around allowed), or nothing.
std::optional<int> ReadNumber(const QByteArray &text);

// The value of `name="value";` in a reply, from the first occurrence of the name: the ";" must
// lie within the first 255 characters from the name's start. When the name's own line is that
// assignment alone (blanks may follow), the value is everything between `name="` and the
// line's closing `";`, semicolons included; otherwise the value ends at the first ";". A name
// that does not occur gives the empty text.
QByteArray ReadVarValue(const QByteArray &data, const QByteArray &name);
// The same over reply lines read one by one (their line breaks removed): the lines joined
// without breaks are searched, and the line that holds the name is its own line.
QByteArray ReadVarValue(const QList<QByteArray> &lines, const QByteArray &name);
