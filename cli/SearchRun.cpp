/*
 * Runs a timed camera search for the command line and hands its list on. WithSearchedSession opens
 * the session, gives it the targets before the first cycle, blocks in a local event loop while
 * replies come in, then lets the caller's function turn the list into an exit status. The session
 * ends when that function returns, so nothing may keep a reference to it.
 */
#include "cli/SearchRun.h"

#include "cli/CliCommon.h"
#include "core/Families.h"
#include "discovery/list/DeviceList.h"
#include "discovery/list/ListColumns.h"
#include "discovery/search/SearchSession.h"

#include <QSet>

#include <QEventLoop>
#include <QTimer>

bool RunSearchCycles(SearchSession &session, int seconds, const std::function<bool()> &done)
{
  QEventLoop loop;
  bool met = false;
  int ticks = 0;
  QTimer tickTimer;
  QObject::connect(&tickTimer, &QTimer::timeout, &loop, [&] {
    // With seconds = 3, searches go out at 0, 1 and 2 s, and the third tick only ends the loop.
    if (++ticks >= seconds) {
      loop.quit();
      return;
    }
    session.tick();
  });
  // Checking often lets a caller waiting for one camera go on as soon as it answers.
  QTimer poll;
  if (done) {
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done()) {
        met = true;
        loop.quit();
      }
    });
    poll.start(50);
  }
  session.searchCycle();
  tickTimer.start(1000);
  // With 0 seconds the one cycle is sent and false comes back without waiting; the loop would
  // otherwise run until the first tick.
  if (seconds > 0)
    loop.exec();
  return met;
}

bool AddTarget(const QString &value, TargetList &targets, QString *error)
{
  const TargetList one = SearchTargets::ParseEntry(value);
  // An entry that parses but yields no range is refused too, and a refused one leaves `targets` as
  // it was.
  if (!one.ok() || one.ranges.isEmpty()) {
    *error = one.ok() ? QStringLiteral("\"%1\" holds no address").arg(value) : one.error;
    return false;
  }
  targets.ranges += one.ranges;
  return true;
}

void UseTargets(SearchSession &session, const AppConfig &config, const TargetList &given)
{
  if (!given.ranges.isEmpty())
    session.setTargets(given);
  if (given.ranges.isEmpty() && SearchTargets::Parse(config.searchTargets).ranges.isEmpty())
    return;
  for (const SearchSession::Problem &p : session.unicastLimits())
    PrintErr(QStringLiteral("ipcam-cli: not searched by address: %1").arg(p.text));
}

int WithSearchedSession(int seconds, const std::function<int(SearchSession &, const AppConfig &)> &then,
                        const TargetList &targets)
{
  const AppConfig config = LoadCliConfig();
  SearchSession session(ListLayout::Finder, config);
  // One family's trouble is named, and the others search all the same.
  const QList<SearchSession::Problem> problems = session.open();
  // A set, so that a family reporting several problems counts once below.
  QSet<int> silent;
  for (const SearchSession::Problem &p : problems) {
    PrintErr(QStringLiteral("ipcam-cli: %1").arg(p.text));
    silent.insert(p.family);
  }
  if (silent.size() >= static_cast<qsizetype>(AllFamilies().size()))
    return Exit::Failure;
  UseTargets(session, config, targets);
  RunSearchCycles(session, seconds);
  return then(session, config);
}

void SortForListing(DeviceList &list)
{
  // The sort is stable: by address first, then by family keeps the addresses in order within
  // each family.
  list.sort(int(ListColumnId::Address), true);
  list.sort(int(ListColumnId::Family), true);
}
