#pragma once

#include "camweb/WebCall.h"

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The scripted camera web server of the camweb tests, and their small helpers.

// A camera's web port on loopback: answers each request (a header block seen) with the next
// scripted reply and records what every connection received.
class FakeWebServer : public QObject
{
public:
  struct Reply
  {
    QByteArray bytes;
    bool close = true;   // close after answering
    bool silent = false; // accept and never answer
  };

  FakeWebServer()
  {
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = m_server.nextPendingConnection()) {
        s->setParent(this);
        const qsizetype index = connections.size();
        connections.append(QByteArray());
        connect(s, &QTcpSocket::readyRead, this, [this, s, index] {
          connections[index] += s->readAll();
          // One answer per request head received on this connection.
          qsizetype heads = 0;
          for (qsizetype at = connections[index].indexOf("\r\n\r\n"); at >= 0;
               at = connections[index].indexOf("\r\n\r\n", at + 4))
            ++heads;
          while (m_answered[index] < heads && !replies.isEmpty()) {
            ++m_answered[index];
            const Reply r = replies.takeFirst();
            if (r.silent)
              return;
            s->write(r.bytes);
            if (r.close)
              s->disconnectFromHost();
          }
        });
        m_answered[index] = 0;
      }
    });
  }
  quint16 port() const { return m_server.serverPort(); }
  WebTarget target() const { return {"127.0.0.1", port(), "admin", "pw"}; }

  QList<Reply> replies;
  QList<QByteArray> connections;

private:
  QTcpServer m_server;
  QHash<qsizetype, qsizetype> m_answered;
};

inline WebLimits fastLimits()
{
  WebLimits l;
  l.connectMs = 2000;
  l.replyMs = 400;
  return l;
}

inline QByteArray http11(const QByteArray &body, const QByteArray &status = "200 OK")
{
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

template <typename T> struct Waiter
{
  bool done = false;
  WebResult<T> result;
  WebDone<T> callback()
  {
    return [this](WebResult<T> r) {
      result = std::move(r);
      done = true;
    };
  }
};
