#pragma once

#include <QLibrary>
#include <QTest>

#include <initializer_list>

// Wine's ntdll exports its version, Windows' does not. A case skips under Wine only for a
// behaviour that tests/windows/udp_quirks.c shows in Wine with Winsock alone
// (scripts/check-windows.sh runs it); the README lists the cases.
inline bool RunningUnderWine()
{
#ifdef Q_OS_WIN
  static const bool wine = QLibrary::resolve(QStringLiteral("ntdll"), "wine_get_version") != nullptr;
  return wine;
#else
  return false;
#endif
}

inline constexpr const char *kWineLoopbackSenders =
    "under Wine a datagram from another loopback address (127.0.0.2...) reads as from 127.0.0.1";
inline constexpr const char *kWineTruncatedDatagrams =
    "under Wine a datagram cut to the buffer reads as empty (WSARecvMsg counts no bytes)";
inline constexpr const char *kWineLoopbackBound =
    "under Wine a socket bound to 127.0.0.2 holds its port on 127.0.0.1 too (hears what is sent there, "
    "blocks a bind there)";

// True when the running case has no rows, or is one of `rows` (data tags; none: every row).
inline bool CurrentRowIsOneOf(std::initializer_list<const char *> rows)
{
  if (rows.size() == 0)
    return true;
  for (const char *row : rows)
    if (qstrcmp(QTest::currentDataTag(), row) == 0)
      return true;
  return false;
}

// Skips the running case (or only the rows named) under Wine, for a behaviour of Wine's that
// tests/windows/udp_quirks.c shows: `quirk` is one of the texts above.
#define SKIP_UNDER_WINE(quirk, ...)                             \
  do {                                                          \
    if (RunningUnderWine() && CurrentRowIsOneOf({__VA_ARGS__})) \
      QSKIP(quirk);                                             \
  } while (false)
