#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include <utility>

// One HTTP request as a simulated camera's web server reads it: the request line, the header
// lines and the body. Both the family pages and the standard camera's services read their
// requests through this, so the two cannot come to read the same bytes differently.
struct SimHttpRequest
{
  QByteArray method, target, version;
  QByteArray path;                                  // the target up to its '?'
  QHash<QByteArray, QByteArray> query;              // percent-decoded; the first of a repeated name wins
  QList<std::pair<QByteArray, QByteArray>> headers; // names as sent, values trimmed
  QByteArray body;

  // The header block without its blank line, and the body.
  static SimHttpRequest Parse(const QByteArray &head, const QByteArray &body = {});
  // The value of the first header of that name (compared without case); empty when none.
  QByteArray header(const QByteArray &name) const;
  // The credential of an `Authorization: Basic` header (the name as the family clients write
  // it); the last such header counts. False when there is none or it carries no ':'.
  bool basicAuth(QByteArray *user, QByteArray *password) const;
};

// The Content-Length of a header block (the last one given); 0 when there is none.
qsizetype SimHttpContentLength(const QByteArray &head);

// Name=value pairs joined by '&' (a query or a form body): the values percent-decoded, the first
// of a repeated name kept.
QHash<QByteArray, QByteArray> SimHttpQuery(const QByteArray &text);
