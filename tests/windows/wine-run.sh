#!/usr/bin/env bash
# Runs a Windows program under Wine, for the Windows test build's CMAKE_CROSSCOMPILING_EMULATOR
# and for scripts/check-windows.sh: the Qt and MinGW runtime DLLs on the program's path
# (WINEPATH), and the Qt variables the test run sets passed as WINEQT_* (Wine drops QT_*).
#
# usage: wine-run.sh PROGRAM.exe ARGS...
# Environment: IPCAM_WIN_DLL_DIRS, the folders holding the DLLs (colon-separated; default: the
# Qt cross-build's bin folder in IPCAM_WIN_QT_PREFIX, or /work/qtwin/prefix, then the MinGW
# runtime folders); WINEPREFIX as Wine reads it. The wineserver starts in the caller's network
# namespace unless one runs for the prefix already: run this only inside a namespace of its own.
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: wine-run.sh PROGRAM.exe ARGS..." >&2; exit 2; }

qt_prefix=${IPCAM_WIN_QT_PREFIX:-/work/qtwin/prefix}
dirs=${IPCAM_WIN_DLL_DIRS:-$qt_prefix/bin:/usr/lib/gcc/x86_64-w64-mingw32/12-posix:/usr/x86_64-w64-mingw32/lib}

# WINEPATH takes Windows paths; Wine maps the Linux root to Z:.
winepath=""
IFS=: read -ra folders <<<"$dirs"
for d in "${folders[@]}"; do
  [[ -n $d ]] || continue
  winepath+="${winepath:+;}Z:${d//\//\\}"
done
export WINEPATH=$winepath
export WINEDEBUG=${WINEDEBUG:--all}
export WINEQT_QPA_PLATFORM=${QT_QPA_PLATFORM:-${WINEQT_QPA_PLATFORM:-offscreen}}
export WINEQT_FORCE_STDERR_LOGGING=1
[[ -z ${QT_QPA_FONTDIR:-} ]] || export WINEQT_QPA_FONTDIR="Z:${QT_QPA_FONTDIR//\//\\}"
exec wine "$@"
