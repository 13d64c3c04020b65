/*
 * Splits the raw bytes of an HTTP request into fields without judging them: parts that are absent
 * come out empty. Parse cuts up the header block and passes what follows the '?' to SimHttpQuery,
 * which serves form bodies too. The header and credential lookups then walk the list Parse filled.
 * The content length is read from the raw block instead, so a server can learn how much body to
 * wait for before it parses anything.
 */
#include "sim/web/SimHttpRequest.h"

QHash<QByteArray, QByteArray> SimHttpQuery(const QByteArray &text)
{
  QHash<QByteArray, QByteArray> q;
  for (const QByteArray &part : text.split('&')) {
    const qsizetype eq = part.indexOf('=');
    const QByteArray name = eq < 0 ? part : part.left(eq);
    // Splitting comes before decoding, so "x=a%26b" yields "a&b". Names are kept as sent, and "a"
    // without '=' gets an empty value.
    if (!q.contains(name))
      q.insert(name, eq < 0 ? QByteArray() : QByteArray::fromPercentEncoding(part.mid(eq + 1)));
  }
  return q;
}

SimHttpRequest SimHttpRequest::Parse(const QByteArray &head, const QByteArray &body)
{
  SimHttpRequest r;
  const QList<QByteArray> lines = head.split('\n');
  // Trimming removes the CR left by splitting at LF; value() yields an empty field when the
  // request line is short.
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  r.method = first.value(0);
  r.target = first.value(1);
  r.version = first.value(2);
  const qsizetype qm = r.target.indexOf('?');
  r.path = qm < 0 ? r.target : r.target.left(qm);
  if (qm >= 0)
    r.query = SimHttpQuery(r.target.mid(qm + 1));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0)
      r.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
  }
  r.body = body;
  return r;
}

QByteArray SimHttpRequest::header(const QByteArray &name) const
{
  for (const auto &[n, v] : headers)
    if (n.compare(name, Qt::CaseInsensitive) == 0)
      return v;
  return {};
}

bool SimHttpRequest::basicAuth(QByteArray *user, QByteArray *password) const
{
  bool found = false;
  for (const auto &[n, v] : headers) {
    // Case kept as sent: the family cameras compare the header byte for byte.
    if (n != "Authorization" || !v.startsWith("Basic "))
      continue;
    const QByteArray plain = QByteArray::fromBase64(v.mid(6));
    const qsizetype colon = plain.indexOf(':');
    // Both outputs are written for each matching header, so they can be filled even when the
    // result is false.
    found = colon >= 0;
    *user = plain.left(colon);
    *password = plain.mid(colon + 1);
  }
  return found;
}

qsizetype SimHttpContentLength(const QByteArray &head)
{
  qsizetype length = 0;
  for (const QByteArray &l : head.split('\n'))
    if (l.toLower().startsWith("content-length:"))
      length = l.mid(15).trimmed().toLongLong();
  return length;
}
