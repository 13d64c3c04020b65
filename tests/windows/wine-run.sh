#!/usr/bin/env bash
# Runs a Windows program under Wine, for the Windows test build's CMAKE_CROSSCOMPILING_EMULATOR
# and for scripts/check-windows.sh: the Qt and MinGW runtime DLLs on the program's path
# (WINEPATH), and the Qt variables the test run sets passed as WINEQT_* (Wine drops QT_*).
#
# usage: wine-run.sh [--dll-dirs=DIR:DIR...] PROGRAM.exe ARGS...
#   e.g. -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/windows/wine-run.sh;--dll-dirs=QT_PREFIX/bin"
# The DLL folders: --dll-dirs, else IPCAM_WIN_DLL_DIRS, else the bin folder of the Qt build in
# IPCAM_WIN_QT_PREFIX (default: build-win/qt-6.4.2-mingw in the tree); the MinGW runtime folders
# come last in every case. WINEPREFIX as Wine reads it. The wineserver starts in the caller's
# network namespace unless one runs for the prefix already: run this only inside a namespace
# of its own.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
dirs=${IPCAM_WIN_DLL_DIRS:-${IPCAM_WIN_QT_PREFIX:-$root/build-win/qt-6.4.2-mingw}/bin}
if [[ ${1:-} == --dll-dirs=* ]]; then
  dirs=${1#--dll-dirs=}
  shift
fi
[[ $# -ge 1 ]] || { echo "usage: wine-run.sh [--dll-dirs=DIR:DIR...] PROGRAM.exe ARGS..." >&2; exit 2; }
dirs+=:/usr/lib/gcc/x86_64-w64-mingw32/12-posix:/usr/x86_64-w64-mingw32/lib

# WINEPATH takes Windows paths; Wine maps the Linux root to Z:.
winepath=""
IFS=: read -ra folders <<<"$dirs"
for d in "${folders[@]}"; do
  [[ -n $d ]] || continue
  winepath+="${winepath:+;}Z:${d//\//\\}"
done
export WINEPATH=$winepath${WINEPATH:+;$WINEPATH}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEQT_QPA_PLATFORM=${QT_QPA_PLATFORM:-${WINEQT_QPA_PLATFORM:-offscreen}}
export WINEQT_FORCE_STDERR_LOGGING=1
# Every other Qt variable the caller sets; the font folder is a path, so it goes as Windows's.
for name in $(compgen -e); do
  case $name in
  QT_QPA_PLATFORM | QT_QPA_FONTDIR) ;;
  QT_*) export "WINE$name=${!name}" ;;
  esac
done
[[ -z ${QT_QPA_FONTDIR:-} ]] || export WINEQT_QPA_FONTDIR="Z:${QT_QPA_FONTDIR//\//\\}"
exec wine "$@"
