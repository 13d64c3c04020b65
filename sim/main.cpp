// ipcam-sim: plays K9 and W cameras on the local network for tests of the finder.
#include "AnsiCodec.h"
#include "SimConfig.h"
#include "Simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// SIGTERM and SIGINT are turned into a byte on this pair and handled in the event loop.
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

bool installSignalHandlers()
{
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
    return false;
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

int fail(int code, const QString &message)
{
  std::fprintf(stderr, "ipcam-sim: %s\n", qUtf8Printable(message));
  return code;
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(u"ipcam-sim"_s);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      u"Plays K9 and W network cameras on UDP for tests. Prints \"ready\" once every port is bound."_s);
  parser.addHelpOption();
  const QCommandLineOption configOpt(u"config"_s, u"Cameras, ports and code page as JSON."_s, u"file"_s);
  const QCommandLineOption logOpt(
      u"log"_s, u"Write every camera event to file, one tab-separated line each."_s, u"file"_s);
  const QCommandLineOption secondsOpt(u"seconds"_s,
                                      u"Exit after n seconds (default: until SIGTERM/SIGINT)."_s, u"n"_s);
  const QCommandLineOption k9Opt(u"k9"_s, u"Generate n K9 cameras."_s, u"n"_s, u"0"_s);
  const QCommandLineOption wOpt(u"w"_s, u"Generate n W cameras."_s, u"n"_s, u"0"_s);
  const QCommandLineOption baseIpOpt(u"base-ip"_s, u"First address of the generated cameras."_s, u"ip"_s,
                                     u"192.0.2.100"_s);
  const QCommandLineOption portOpt(u"port"_s, u"Listening port of a family, e.g. K9=17999 (repeatable)."_s,
                                   u"family=port"_s);
  const QCommandLineOption codePageOpt(u"code-page"_s, u"8-bit code page of K9 texts (System, GBK, ...)."_s,
                                       u"name"_s);
  parser.addOptions({configOpt, logOpt, secondsOpt, k9Opt, wOpt, baseIpOpt, portOpt, codePageOpt});
  parser.process(app);
  if (!parser.positionalArguments().isEmpty())
    return fail(2, u"unexpected argument '%1'"_s.arg(parser.positionalArguments().constFirst()));

  SimConfig config;
  QString error;
  if (parser.isSet(configOpt) && !LoadSimConfig(parser.value(configOpt), config, &error))
    return fail(2, error);
  bool k9Ok = false, wOk = false;
  const int k9 = parser.value(k9Opt).toInt(&k9Ok);
  const int w = parser.value(wOpt).toInt(&wOk);
  if (!k9Ok || !wOk)
    return fail(2, u"--k9 and --w take a number"_s);
  if (k9 > 0 || w > 0) {
    const QList<CameraSetup> generated = GenerateCameras(k9, w, parser.value(baseIpOpt), &error);
    if (generated.isEmpty())
      return fail(2, error);
    config.cameras.append(generated);
  }
  for (const QString &entry : parser.values(portOpt)) {
    const qsizetype eq = entry.indexOf(u'=');
    const std::optional<SimFamily> family =
        SimFamilyFromCode(QStringView(entry).left(qMax<qsizetype>(eq, 0)));
    bool ok = false;
    const uint port = eq < 0 ? 0 : entry.mid(eq + 1).toUInt(&ok);
    if (!family || !ok || port > 65535)
      return fail(2, u"--port wants FAMILY=PORT such as K9=17999, not '%1'"_s.arg(entry));
    config.ports.insert(*family, static_cast<quint16>(port));
  }
  if (parser.isSet(codePageOpt))
    config.codePage = parser.value(codePageOpt);
  if (config.cameras.isEmpty())
    return fail(2, u"no cameras: give --config or --k9/--w"_s);

  double seconds = 0;
  if (parser.isSet(secondsOpt)) {
    bool ok = false;
    seconds = parser.value(secondsOpt).toDouble(&ok);
    if (!ok || seconds <= 0 || seconds > 7 * 24 * 3600)
      return fail(2, u"--seconds takes a positive number"_s);
  }

  QFile logFile;
  if (parser.isSet(logOpt)) {
    logFile.setFileName(parser.value(logOpt));
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
      return fail(1, u"cannot write %1: %2"_s.arg(logFile.fileName(), logFile.errorString()));
  }

  if (!installSignalHandlers())
    return fail(1, u"cannot install the signal handlers"_s);
  QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });

  Simulator sim(config);
  if (logFile.isOpen())
    QObject::connect(
        &sim, &Simulator::eventRecorded, &app, [&logFile](const SimCamera &camera, const SimEvent &event) {
          logFile.write(FormatEventLine(QLatin1StringView(camera.familyCode()), camera.startId(), event) +
                        '\n');
        });
  if (!sim.start())
    return fail(1, sim.errorString());

  for (const SimFamilyInfo &info : SimFamilies()) {
    const auto count = std::count_if(config.cameras.cbegin(), config.cameras.cend(),
                                     [&](const CameraSetup &setup) { return setup.family == info.family; });
    if (count > 0)
      std::fprintf(stderr, "ipcam-sim: %lld %s camera(s) on UDP port %u\n", static_cast<long long>(count),
                   info.code, unsigned(sim.port(info.family)));
  }
  std::fputs("ready\n", stdout);
  std::fflush(stdout);

  if (seconds > 0)
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, [] { QCoreApplication::quit(); });
  const int rc = QCoreApplication::exec();
  sim.stop();
  return rc;
}
