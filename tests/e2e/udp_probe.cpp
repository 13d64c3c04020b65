// Test helper for the network-namespace suites. It talks UDP through UdpChannel, so the suites
// exercise the same socket layer as the finder.
//
//   udp-probe echo --port P [--group G] [--seconds N]
//     Answers every datagram with "ECHO:" + datagram, unicast to the sender's address and port
//     (also in group mode: that is how devices answer a search, and the asking socket need
//     not join the group). Datagrams that already are echoes get no answer, so two probes
//     never bounce one datagram between them. Prints "ready port P" once listening and
//     "got from ADDR:PORT: TEXT" per datagram; exits 0 after N seconds (default 10).
//
//   udp-probe ask --to ADDR --port P [--local-port L] [--seconds N] --message TEXT
//     Sends TEXT every 200 ms and prints each distinct reply as "from ADDR:PORT: TEXT".
//     Exits 0 once "ECHO:" + TEXT arrived, 1 when none came within N seconds (default 5).
//
// Exit code 2: bad arguments or the socket could not be set up.
#include "discovery/search/UdpChannel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

constexpr int kExitNoEcho = 1;
constexpr int kExitError = 2;
constexpr int kAskIntervalMs = 200;
constexpr int kMaxSeconds = 3600;

QByteArray echoPrefix()
{
  return QByteArrayLiteral("ECHO:");
}

void printLine(const QByteArray &line)
{
  std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
  std::fputc('\n', stdout);
  // Suites poll the log while the probe runs, so nothing may wait in a buffer.
  std::fflush(stdout);
}

void printError(const QString &text)
{
  std::fprintf(stderr, "udp-probe: %s\n", qPrintable(text));
}

QByteArray describe(const QHostAddress &address, quint16 port, const QByteArray &data)
{
  QByteArray line = QByteArrayLiteral("from ");
  line += address.toString().toUtf8();
  line += ':';
  line += QByteArray::number(port);
  line += QByteArrayLiteral(": ");
  line += data;
  return line;
}

std::optional<int> parseInt(const QString &text, int min, int max)
{
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < min || value > max)
    return std::nullopt;
  return value;
}

int runEcho(QCoreApplication &app, quint16 port, const QString &group, int seconds)
{
  UdpChannel channel(UdpChannel::kLargeBufferSize);
  bool bound = false;
  if (group.isEmpty()) {
    bound = channel.bind(port);
  } else {
    const QHostAddress groupAddress(group);
    if (!groupAddress.isMulticast()) {
      printError(QStringLiteral("not a multicast group: %1").arg(group));
      return kExitError;
    }
    bound = channel.bindMulticast(groupAddress, port);
  }
  if (!bound) {
    printError(channel.errorString());
    return kExitError;
  }

  QObject::connect(&channel, &UdpChannel::datagramReceived, &channel,
                   [&channel](const QByteArray &data, const QHostAddress &sender, quint16 senderPort) {
                     printLine(QByteArrayLiteral("got ") + describe(sender, senderPort, data));
                     if (data.startsWith(echoPrefix()))
                       return;
                     if (!channel.sendTo(echoPrefix() + data, sender, senderPort))
                       printError(QStringLiteral("reply failed: %1").arg(channel.errorString()));
                   });
  QTimer::singleShot(seconds * 1000, &app, [&app] { app.exit(0); });
  printLine(QByteArrayLiteral("ready port ") + QByteArray::number(channel.localPort()));
  return app.exec();
}

int runAsk(QCoreApplication &app, const QHostAddress &to, quint16 port, quint16 localPort, int seconds,
           const QByteArray &message)
{
  UdpChannel channel(UdpChannel::kLargeBufferSize);
  if (!channel.bind(localPort)) {
    printError(channel.errorString());
    return kExitError;
  }

  const QByteArray expected = echoPrefix() + message;
  QSet<QByteArray> seen;
  QObject::connect(&channel, &UdpChannel::datagramReceived, &channel,
                   [&](const QByteArray &data, const QHostAddress &sender, quint16 senderPort) {
                     const QByteArray line = describe(sender, senderPort, data);
                     if (!seen.contains(line)) {
                       seen.insert(line);
                       printLine(line);
                     }
                     // Only our own message echoed counts: a looped-back copy of our broadcast
                     // or a stray datagram must not pass for an answer.
                     if (data == expected)
                       app.exit(0);
                   });

  QString lastSendError;
  auto send = [&] {
    if (channel.sendTo(message, to, port))
      return;
    // Reported once per distinct cause, not every 200 ms.
    if (channel.errorString() != lastSendError) {
      lastSendError = channel.errorString();
      printError(QStringLiteral("send to %1:%2 failed: %3").arg(to.toString()).arg(port).arg(lastSendError));
    }
  };
  QTimer resend;
  resend.setInterval(kAskIntervalMs);
  QObject::connect(&resend, &QTimer::timeout, &channel, send);
  send();
  resend.start();
  QTimer::singleShot(seconds * 1000, &app, [&app] { app.exit(kExitNoEcho); });
  return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("UDP echo and ask probe for the network-namespace tests"));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("mode"), QStringLiteral("echo or ask"));
  const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("UDP port"),
                                      QStringLiteral("P"));
  const QCommandLineOption groupOption(QStringLiteral("group"),
                                       QStringLiteral("echo: multicast group to join"), QStringLiteral("G"));
  const QCommandLineOption toOption(QStringLiteral("to"), QStringLiteral("ask: destination address"),
                                    QStringLiteral("ADDR"));
  const QCommandLineOption localPortOption(
      QStringLiteral("local-port"), QStringLiteral("ask: local port (default: any)"), QStringLiteral("L"));
  const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("run time limit"),
                                         QStringLiteral("N"));
  const QCommandLineOption messageOption(QStringLiteral("message"), QStringLiteral("ask: text to send"),
                                         QStringLiteral("TEXT"));
  parser.addOptions({portOption, groupOption, toOption, localPortOption, secondsOption, messageOption});
  parser.process(app);

  const QStringList positional = parser.positionalArguments();
  const QString mode = positional.size() == 1 ? positional.first() : QString();
  const bool echo = mode == u"echo";
  const bool ask = mode == u"ask";
  if (!echo && !ask) {
    printError(QStringLiteral("mode must be 'echo' or 'ask' (see --help)"));
    return kExitError;
  }

  const auto port = parseInt(parser.value(portOption), 1, 65535);
  const auto seconds =
      parser.isSet(secondsOption) ? parseInt(parser.value(secondsOption), 1, kMaxSeconds) : (echo ? 10 : 5);
  if (!port || !seconds) {
    printError(QStringLiteral("--port needs 1..65535 and --seconds 1..%1").arg(kMaxSeconds));
    return kExitError;
  }

  if (echo)
    return runEcho(app, quint16(*port), parser.value(groupOption), *seconds);

  const QHostAddress to(parser.value(toOption));
  const auto localPort =
      parser.isSet(localPortOption) ? parseInt(parser.value(localPortOption), 0, 65535) : 0;
  if (to.isNull() || !localPort || !parser.isSet(messageOption)) {
    printError(QStringLiteral("ask needs --to ADDR, --message TEXT and a --local-port in 0..65535"));
    return kExitError;
  }
  return runAsk(app, to, quint16(*port), quint16(*localPort), *seconds, parser.value(messageOption).toUtf8());
}
