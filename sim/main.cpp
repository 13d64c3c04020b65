// ipcam-sim: plays K9, W, K5, W4, K8 and ONVIF cameras on the local network for tests of the finder.
#include "sim/SimBytes.h"
#include "sim/SimConfig.h"
#include "sim/Simulator.h"
#include "sim/web/SimWebServer.h"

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

// Runs in signal context, where only async-signal-safe calls are allowed. write() is one of them;
// QCoreApplication::quit() is not, so the quit is left to the notifier in main(). The byte's value
// carries no meaning.
void onSignal(int)
{
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

bool installSignalHandlers()
{
  // The pair must exist before the handlers do, or an early signal would write to descriptor -1.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
    return false;
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  // With SA_RESTART, many system calls interrupted by the signal resume instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

// Returns the code it was given, so that a caller can print and leave in one statement. main()
// uses 2 for a bad command line or configuration and 1 for what fails at run time: the log file,
// the signal handlers, the simulator or a web server.
int fail(int code, const QString &message)
{
  std::fprintf(stderr, "ipcam-sim: %s\n", qUtf8Printable(message));
  return code;
}

} // namespace

// The configuration is layered: the file is read first, generated cameras are added to it, and the
// other options overwrite single values. Nothing starts before all of that has been checked. The
// signal handlers, simulator and web servers follow, then "ready", and the event loop runs until a
// signal or the timer ends it.
int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(u"ipcam-sim"_s);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      u"Plays K9, W, K5, W4, K8 and ONVIF network cameras for tests. Prints \"ready\" once every port is bound."_s);
  parser.addHelpOption();
  const QCommandLineOption configOpt(u"config"_s, u"Cameras, ports and code page as JSON."_s, u"file"_s);
  const QCommandLineOption logOpt(
      u"log"_s, u"Write every camera event to file, one tab-separated line each."_s, u"file"_s);
  const QCommandLineOption secondsOpt(u"seconds"_s,
                                      u"Exit after n seconds (default: until SIGTERM/SIGINT)."_s, u"n"_s);
  // One generation flag per family, named by its lower-case code: --k9, --w, --k5, --w4, --k8, --onvif.
  QList<std::pair<SimFamily, QCommandLineOption>> countOpts;
  for (const SimFamilyInfo &info : SimFamilies()) {
    // The default "0" makes an absent flag parse as the number 0, so the loop that reads the
    // counts needs no isSet() test.
    const QString code = QLatin1StringView(info.code);
    countOpts.append({info.family, QCommandLineOption(code.toLower(), u"Generate n %1 cameras."_s.arg(code),
                                                      u"n"_s, u"0"_s)});
  }
  const QCommandLineOption baseIpOpt(u"base-ip"_s, u"First address of the generated cameras."_s, u"ip"_s,
                                     u"192.0.2.100"_s);
  const QCommandLineOption portOpt(u"port"_s, u"Listening port of a family, e.g. K9=17999 (repeatable)."_s,
                                   u"family=port"_s);
  const QCommandLineOption codePageOpt(
      u"code-page"_s, u"8-bit code page of K9, K5, W4 and K8 texts (System, GBK, ...)."_s, u"name"_s);
  const QCommandLineOption k5GroupOpt(
      u"k5-group"_s, u"Group K5 cameras join and answer to; a unicast address means no join."_s, u"ip"_s);
  const QCommandLineOption k5ReplyPortOpt(
      u"k5-reply-port"_s, u"Port K5 answers go to (default: the K5 listening port)."_s, u"port"_s);
  const QCommandLineOption w4ReplyPortOpt(u"w4-reply-port"_s, u"Port W4 answers go to (default 9999)."_s,
                                          u"port"_s);
  const QCommandLineOption onvifGroupOpt(
      u"onvif-group"_s,
      u"Group ONVIF cameras join and announce themselves to; a unicast address means no join."_s, u"ip"_s);
  const QCommandLineOption onvifHelloPortOpt(
      u"onvif-hello-port"_s, u"Port ONVIF Hello and Bye go to (default: the ONVIF listening port)."_s,
      u"port"_s);
  const QCommandLineOption webOpt(
      u"web"_s,
      u"Also serve each camera's web pages (ONVIF: its device service) on its own address and HTTP port "
      u"(address must be local)."_s);
  const QCommandLineOption webFaultOpt(
      u"web-fault"_s,
      u"With --web: the web server of the camera at ip misbehaves: silent, close-at-once, slow, "
      u"other-dialect, drop-before-answer, drop-mid-answer, trickle, other-header-order, chunked "
      u"(repeatable)."_s,
      u"ip=fault"_s);
  const QCommandLineOption webCodePageOpt(
      u"web-code-page"_s,
      u"With --web: the code page of the K9, K5, W4 and K8 pages; W4 documents then carry "
      u"no XML declaration."_s,
      u"name"_s);
  parser.addOptions({configOpt, logOpt, secondsOpt, baseIpOpt, portOpt, codePageOpt, k5GroupOpt,
                     k5ReplyPortOpt, w4ReplyPortOpt, onvifGroupOpt, onvifHelloPortOpt, webOpt, webFaultOpt,
                     webCodePageOpt});
  for (const auto &[family, option] : countOpts)
    parser.addOption(option);
  // process() ends the program by itself for --help and for an unknown option, so the code below
  // sees known options only.
  parser.process(app);
  if (!parser.positionalArguments().isEmpty())
    return fail(2, u"unexpected argument '%1'"_s.arg(parser.positionalArguments().constFirst()));

  SimConfig config;
  QString error;
  // Without --config the second operand is not evaluated and config keeps its defaults.
  if (parser.isSet(configOpt) && !LoadSimConfig(parser.value(configOpt), config, &error))
    return fail(2, error);
  QMap<SimFamily, int> counts;
  // Tells "nothing asked for" from "generation failed": an empty list from GenerateCameras() is an
  // error only if some count was above 0.
  bool generate = false;
  for (const auto &[family, option] : countOpts) {
    bool ok = false;
    const int n = parser.value(option).toInt(&ok);
    if (!ok || n < 0)
      return fail(2, u"--%1 takes a number"_s.arg(option.names().constFirst()));
    counts.insert(family, n);
    generate = generate || n > 0;
  }
  if (generate) {
    const QList<CameraSetup> generated = GenerateCameras(counts, parser.value(baseIpOpt), &error);
    if (generated.isEmpty())
      return fail(2, error);
    config.cameras.append(generated);
  }
  for (const QString &entry : parser.values(portOpt)) {
    // "K9=17999" splits into the code K9 and port 17999. Without "=" the index is -1: the family
    // text is then empty and ok stays false, so the entry is refused. Port 0 passes this check.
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
  if (parser.isSet(k5GroupOpt)) {
    config.k5Group = parser.value(k5GroupOpt);
    if (!SimBytes::IsIPv4(QStringView(config.k5Group)))
      return fail(2, u"--k5-group takes an IPv4 address"_s);
  }
  if (parser.isSet(onvifGroupOpt)) {
    config.onvifGroup = parser.value(onvifGroupOpt);
    if (!SimBytes::IsIPv4(QStringView(config.onvifGroup)))
      return fail(2, u"--onvif-group takes an IPv4 address"_s);
  }
  // Each row names an option, the field it sets and the least value it takes: 0 is accepted for
  // the K5 and ONVIF ports but not for the W4 one. The rows hold pointers, so the assignment
  // reaches config although the loop variable is const.
  for (const auto &[option, target, least] : {std::tuple{&k5ReplyPortOpt, &config.k5ReplyPort, 0u},
                                              std::tuple{&w4ReplyPortOpt, &config.w4ReplyPort, 1u},
                                              std::tuple{&onvifHelloPortOpt, &config.onvifHelloPort, 0u}}) {
    if (!parser.isSet(*option))
      continue;
    bool ok = false;
    const uint port = parser.value(*option).toUInt(&ok);
    if (!ok || port < least || port > 65535)
      return fail(2, u"--%1 takes a port number"_s.arg(option->names().constFirst()));
    *target = static_cast<quint16>(port);
  }
  // Tested only now, because cameras may come from the file, from the generator or from both.
  if (config.cameras.isEmpty())
    return fail(2, u"no cameras: give --config or --k9/--w/--k5/--w4/--k8/--onvif"_s);

  double seconds = 0;
  if (parser.isSet(secondsOpt)) {
    bool ok = false;
    seconds = parser.value(secondsOpt).toDouble(&ok);
    // The upper limit of one week is 604,800 seconds. In milliseconds that is 604,800,000, which
    // still fits the int given to the timer below.
    if (!ok || seconds <= 0 || seconds > 7 * 24 * 3600)
      return fail(2, u"--seconds takes a positive number"_s);
  }

  // Declared before sim on purpose: locals are destroyed in reverse order, so the file outlives
  // the simulator whose events the lambda below writes to it by reference.
  QFile logFile;
  if (parser.isSet(logOpt)) {
    logFile.setFileName(parser.value(logOpt));
    // Unbuffered, so each line reaches the file at once and a test can read the log while the
    // simulator runs.
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
      return fail(1, u"cannot write %1: %2"_s.arg(logFile.fileName(), logFile.errorString()));
  }

  // Installed before the simulator starts. A signal during startup then waits as a byte in the
  // socket pair and ends the program once exec() runs.
  if (!installSignalHandlers())
    return fail(1, u"cannot install the signal handlers"_s);
  QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
  // The byte is left unread, since the first activation already ends the loop.
  QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });

  Simulator sim(config);
  // Connected before start(), so that anything recorded while starting is written too.
  if (logFile.isOpen())
    QObject::connect(
        &sim, &Simulator::eventRecorded, &app, [&logFile](const SimCamera &camera, const SimEvent &event) {
          logFile.write(FormatEventLine(QLatin1StringView(camera.familyCode()), camera.startId(), event) +
                        '\n');
        });
  if (!sim.start())
    return fail(1, sim.errorString());
  // The web server is handed pointers to cameras of sim. Being declared later, it is destroyed
  // first.
  SimWebServer web;
  if (parser.isSet(webCodePageOpt) && !web.setCodePage(parser.value(webCodePageOpt)))
    return fail(2, u"unknown code page '%1'"_s.arg(parser.value(webCodePageOpt)));
  if (parser.isSet(webOpt))
    for (qsizetype i = 0; i < sim.cameraCount(); ++i)
      if (!web.add(sim.camera(i)))
        return fail(1, web.errorString());
  for (const QString &entry : parser.values(webFaultOpt)) {
    const qsizetype eq = entry.indexOf(u'=');
    const std::optional<SimWebFault> fault = eq < 0 ? std::nullopt : SimWebFaultNamed(entry.mid(eq + 1));
    SimCamera *camera = nullptr;
    for (qsizetype i = 0; i < sim.cameraCount() && eq >= 0; ++i)
      if (sim.camera(i)->setup().ip == entry.left(eq))
        camera = sim.camera(i);
    if (!parser.isSet(webOpt) || !fault || !camera)
      return fail(2,
                  u"--web-fault wants --web and IP=FAULT naming a camera's address, not '%1'"_s.arg(entry));
    web.setFault(camera, *fault);
  }

  // Families without a camera are left out. These lines go to stderr, which leaves "ready" alone
  // on stdout for a test that waits for it.
  for (const SimFamilyInfo &info : SimFamilies()) {
    const auto count = std::count_if(config.cameras.cbegin(), config.cameras.cend(),
                                     [&](const CameraSetup &setup) { return setup.family == info.family; });
    if (count > 0)
      std::fprintf(stderr, "ipcam-sim: %lld %s camera(s) on UDP port %u\n", static_cast<long long>(count),
                   info.code, unsigned(sim.port(info.family)));
  }
  std::fputs("ready\n", stdout);
  // A piped stdout is buffered in blocks, so without the flush a waiting parent process would not
  // see "ready" until the program ends.
  std::fflush(stdout);

  // seconds is still 0 when the option was not given, and then no timer is set. Fractions work
  // down to a millisecond: 0.5 becomes 500.
  if (seconds > 0)
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, [] { QCoreApplication::quit(); });
  const int rc = QCoreApplication::exec();
  // Stopped while the log file and the web server still exist, not left to the destructors.
  sim.stop();
  return rc;
}
