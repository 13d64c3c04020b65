#pragma once

#include <QLibrary>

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
