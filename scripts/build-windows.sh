#!/usr/bin/env bash
# Builds the Windows x64 programs, their folder, a zip and an installer, on Debian 12 as root:
#
#   scripts/build-windows.sh
#
# It installs what is missing from Debian's archive, takes the Qt, SQLite and libqrencode sources
# from Debian with `apt-get source` (through a source list of its own: the machine's apt
# configuration stays as it is), cross-builds them with MinGW-w64 and then this project.
#
# What it leaves, for other scripts to use (paths under the tree unless the variables say else):
#   build-win/qt-6.4.2-mingw/     Qt for Windows (the prefix: bin/ lib/ plugins/, SQLite in it),
#                                 its toolchain file mingw-w64-x86_64.cmake and build-key.txt;
#                                 kept and reused while the key is unchanged. IPCAM_WIN_QT names
#                                 another folder (a developer's cache outside the tree).
#   build-win/deps/               libqrencode, static (lib/pkgconfig/libqrencode.pc)
#   build-win/release/            the Release build of the two programs (tests off)
#   build-win/deploy/             ipcam-finder.exe, ipcam-cli.exe and every DLL and plugin they
#                                 load, stripped: the folder the zip and the installer hold
#   build-win/ipcam-finder-VERSION-win64.zip, build-win/ipcam-finder-VERSION-setup.exe
# With IPCAM_WIN_TESTS=1 it also configures and builds the unit suites for Windows in
# build-win/tests (IPCAM_BUILD_TESTS=ON, CMAKE_CROSSCOMPILING_EMULATOR=tests/windows/wine-run.sh,
# which runs a program under Wine with this Qt's DLLs and every QT_* variable as WINEQT_*), so
# `ctest` there runs them under Wine; it does not run them.
#
# IPCAM_WIN_OUT moves build-win/; IPCAM_WIN_JOBS sets the build jobs (default: the CPUs this
# process may use, so `taskset -c 0-5` gives six).
set -euo pipefail

SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT=${IPCAM_WIN_OUT:-$SRC/build-win}
JOBS=${IPCAM_WIN_JOBS:-$(nproc)}
TRIPLE=x86_64-w64-mingw32
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

T0=$(date +%s)
STAGE=""
STAGE_T=0
TIMES=()
stage() {
  finish_stage
  STAGE=$1
  STAGE_T=$(date +%s)
  echo "== $STAGE"
}
finish_stage() {
  if [ -n "$STAGE" ]; then
    local d=$(($(date +%s) - STAGE_T))
    TIMES+=("$(printf '%-12s %4d s' "$STAGE" "$d")")
    echo "== $STAGE: ${d} s"
  fi
  STAGE=""
}
die() {
  echo "build-windows: $*" >&2
  exit 1
}
# Runs a long, chatty step with its output in a log; shows the log's end when it fails.
logged() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    die "failed, see $log"
  fi
}

# ---------------------------------------------------------------------------------------------
stage packages
packages=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis dpkg-dev
  cmake ninja-build pkg-config gcc make tcl xz-utils bzip2
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libsqlite3-0 libqrencode4 librsvg2-bin icoutils fonts-wqy-microhei iproute2
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || die "installing ${missing[*]} needs root"
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The versions come from the host's packages: Qt's host tools must be the same release as the
# Qt they build for, and SQLite and libqrencode follow what Debian ships.
src_version() { dpkg-query -W -f='${source:Version}' "$1"; }
QT_DEB=$(src_version libqt6core6)
SQLITE_DEB=$(src_version libsqlite3-0)
QRENCODE_DEB=$(src_version libqrencode4)
QT_VERSION=${QT_DEB%%+*}
QT_VERSION=${QT_VERSION%%-*}
QT=${IPCAM_WIN_QT:-$OUT/qt-$QT_VERSION-mingw}
DEPS=$OUT/deps
RUNTIME_DIR=$(dirname "$($TRIPLE-g++-posix -print-file-name=libstdc++-6.dll)")
SYSROOT_BIN=/usr/$TRIPLE/lib
TOOLCHAIN_SRC=$SRC/cmake/mingw-w64-x86_64.cmake
MINGW_VERSION=$($TRIPLE-g++-posix -dumpfullversion)

# ---------------------------------------------------------------------------------------------
# Debian's sources through a source list of our own: the same mirrors and suites as the
# machine's binary packages, read back from apt.
APT_DIR=$OUT/apt
APT_OPTS=(-o "Dir::Etc::SourceList=$APT_DIR/sources.list" -o "Dir::Etc::SourceParts=$APT_DIR/sourceparts"
  -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache")
APT_READY=""
apt_source_list() {
  [ -n "$APT_READY" ] && return
  mkdir -p "$APT_DIR/sourceparts" "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg opt=""
  [ -f "$keyring" ] && opt="[signed-by=$keyring] "
  # shellcheck disable=SC2016 # apt's own placeholders
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
    sort -u | while read -r uri suite component; do
    echo "deb-src ${opt}$uri $suite $component"
  done >"$APT_DIR/sources.list"
  [ -s "$APT_DIR/sources.list" ] || die "apt lists no package source to take deb-src entries from"
  logged "$APT_DIR/update.log" apt-get "${APT_OPTS[@]}" update
  APT_READY=1
}
# Unpacks Debian's source package $1 at version $2 (with Debian's patches) into $3.
fetch_source() {
  local pkg=$1 ver=$2 dest=$3
  local dsc=$OUT/src/${pkg}_${ver#*:}.dsc
  [ -f "$dest/.unpacked" ] && return
  if [ ! -f "$dsc" ]; then
    apt_source_list
    mkdir -p "$OUT/src"
    (cd "$OUT/src" && logged "$OUT/src/$pkg.log" apt-get "${APT_OPTS[@]}" source --download-only "$pkg=$ver")
  fi
  rm -rf "$dest"
  logged "$OUT/src/$pkg-unpack.log" dpkg-source -x "$dsc" "$dest"
  touch "$dest/.unpacked"
}

# ---------------------------------------------------------------------------------------------
# Qt for Windows. No ICU (Qt then knows UTF-8, Latin-1 and the system code page by name), Schannel
# for TLS, SQLite as the system library (Debian's source ships none) built here into the prefix.
# Tablet events are off: Debian's source lacks wintab. Direct2D stays on: the windows plugin
# takes its font database from it.
SQLITE_CFLAGS="-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_ENABLE_FTS5
-DSQLITE_ENABLE_RTREE -DSQLITE_DEFAULT_FOREIGN_KEYS=1 -DSQLITE_OMIT_LOAD_EXTENSION"
QT_CONFIGURE=(-prefix "$QT" -xplatform win32-g++ -qt-host-path /usr -release -shared
  -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-openssl -feature-schannel
  -no-pkg-config -no-zstd -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz
  -qt-doubleconversion -sql-sqlite -system-sqlite -no-sql-odbc -no-sql-psql -no-sql-mysql
  -no-sql-ibase -no-sql-oci -no-sql-db2 -no-feature-printsupport -no-feature-concurrent
  -no-feature-xml -no-feature-vulkan -no-feature-tabletevent -no-feature-androiddeployqt
  -- -G Ninja "-DCMAKE_TOOLCHAIN_FILE=$QT/mingw-w64-x86_64.cmake"
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  "-DSQLite3_INCLUDE_DIR=$QT/include" "-DSQLite3_LIBRARY=$QT/lib/libsqlite3.a")
QT_KEY=$(printf '%s\n' "qt6-base $QT_DEB" "sqlite3 $SQLITE_DEB $SQLITE_CFLAGS" \
  "mingw-w64 g++ $MINGW_VERSION" "toolchain $(sha256sum <"$TOOLCHAIN_SRC" | cut -d' ' -f1)" \
  "configure ${QT_CONFIGURE[*]}")

# A tiny Qt program under Wine opens an in-memory SQLite database: the driver plugin, the
# SQLite in it and Qt's DLLs load on Windows (run once, when the cache is made).
WINE_NS=""
WINE_PFX=""
cleanup_wine() {
  if [ -n "$WINE_NS" ]; then
    ip netns exec "$WINE_NS" env WINEPREFIX="$WINE_PFX" wineserver -k 2>/dev/null || true
    ip netns del "$WINE_NS" 2>/dev/null || true
    WINE_NS=""
  fi
}
trap cleanup_wine EXIT
# wine_in_netns LOG PREFIX CMD...: runs CMD (Wine and its programs) in a network namespace of its
# own (loopback only) with the Wine prefix PREFIX, the wineserver started there; what it prints
# goes to LOG.
wine_in_netns() {
  local log=$1 rc=0
  WINE_PFX=$2
  shift 2
  WINE_NS=ipcam-winbuild-$$
  ip netns add "$WINE_NS"
  ip netns exec "$WINE_NS" ip link set lo up
  ip netns exec "$WINE_NS" env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX="$WINE_PFX" \
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$@" >"$log" 2>&1 || rc=$?
  cleanup_wine
  return $rc
}

build_qt() {
  local qtsrc=$OUT/src/qt6-base-$QT_DEB sqsrc=$OUT/src/sqlite3-$SQLITE_DEB
  fetch_source qt6-base "$QT_DEB" "$qtsrc"
  fetch_source sqlite3 "$SQLITE_DEB" "$sqsrc"
  rm -rf "$QT" "$OUT/qt-build" "$OUT/sqlite-build"
  mkdir -p "$QT/include" "$QT/lib" "$OUT/qt-build" "$OUT/sqlite-build"
  # Qt's installed qt.toolchain.cmake loads the toolchain file by its path: it lives here.
  cp "$TOOLCHAIN_SRC" "$QT/mingw-w64-x86_64.cmake"

  # The amalgamation is made on the host (its generators and tclsh), then compiled for Windows.
  (cd "$OUT/sqlite-build" && logged configure.log "$sqsrc/configure" --disable-tcl &&
    logged amalgamation.log make -j "$JOBS" TCLSH_CMD=tclsh sqlite3.c)
  # shellcheck disable=SC2086 # the flags are words
  $TRIPLE-gcc-posix $SQLITE_CFLAGS -c "$OUT/sqlite-build/sqlite3.c" -o "$OUT/sqlite-build/sqlite3.o"
  $TRIPLE-gcc-ar-posix rcs "$QT/lib/libsqlite3.a" "$OUT/sqlite-build/sqlite3.o"
  cp "$OUT/sqlite-build/sqlite3.h" "$sqsrc/src/sqlite3ext.h" "$QT/include/"

  (cd "$OUT/qt-build" && logged configure.log "$qtsrc/configure" "${QT_CONFIGURE[@]}")
  logged "$OUT/qt-build/build.log" cmake --build "$OUT/qt-build" --parallel "$JOBS"
  logged "$OUT/qt-build/install.log" cmake --install "$OUT/qt-build"
  for m in Core Gui Widgets Network Sql Test; do
    [ -f "$QT/bin/Qt6$m.dll" ] || die "the Qt build made no Qt6$m.dll"
  done
  for p in platforms/qwindows platforms/qoffscreen styles/qwindowsvistastyle tls/qschannelbackend \
    imageformats/qjpeg imageformats/qico sqldrivers/qsqlite; do
    [ -f "$QT/plugins/$p.dll" ] || die "the Qt build made no plugin $p.dll"
  done

  # The unpacked sources and the build tree go (over 2 GB); the downloaded sources stay.
  rm -rf "$OUT/qt-build" "$OUT/sqlite-build" "$qtsrc" "$sqsrc"
  printf '%s\n' "$QT_KEY" >"$QT/build-key.txt"
}

check_sqlite() {
  local check=$OUT/sqlite-check
  rm -rf "$check"
  logged "$check.configure.log" cmake -S "$SRC/packaging/windows/sqlite-check" -B "$check/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_TOOLCHAIN_FILE=$QT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  logged "$check.build.log" cmake --build "$check/build"
  deploy_folder "$check/run" "$check/build/sqlite-check.exe"
  local said rc=0
  wine_in_netns "$check/wine.log" "$OUT/wineprefix-sqlite" wine "$check/run/sqlite-check.exe" || rc=$?
  said=$(tr -d '\r' <"$check/wine.log")
  if [ $rc -ne 0 ] || ! grep -q '^sqlite ok' <<<"$said"; then
    die "the SQLite check failed under Wine ($rc): $said"
  fi
  grep '^sqlite ok' <<<"$said" | tee "$QT/sqlite-checked.txt"
  rm -rf "$check" "$OUT/wineprefix-sqlite"
}

# ---------------------------------------------------------------------------------------------
# Our own deploy step (a qtbase-only build has no windeployqt): the programs, the plugins of the
# Qt modules they link, and every DLL these import that Windows itself does not have.
WINDOWS_DLLS=" advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d2d1.dll
d3d11.dll d3d9.dll dnsapi.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll iphlpapi.dll
kernel32.dll mpr.dll msvcrt.dll ncrypt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll
rpcrt4.dll secur32.dll setupapi.dll shell32.dll shlwapi.dll shcore.dll user32.dll userenv.dll
uxtheme.dll version.dll winhttp.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll "
is_windows_dll() {
  local d=${1,,}
  case $d in api-ms-win-* | ext-ms-win-*) return 0 ;; esac
  [[ "$WINDOWS_DLLS" == *[[:space:]]"$d"[[:space:]]* ]]
}
pe_imports() { $TRIPLE-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'; }
# The folder's file of that name, whatever its case (Windows finds DLLs case-blind).
in_folder() { [ -n "$(find "$1" -maxdepth 1 -iname "$2" -print -quit)" ]; }
find_dll() {
  local d
  for d in "$QT/bin" "$RUNTIME_DIR" "$SYSROOT_BIN"; do
    find "$d" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null | grep . && return 0
  done
  return 1
}
# deploy_folder DIR EXE...: DIR gets the programs and all they load, nothing else.
deploy_folder() {
  local dir=$1
  shift
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$@" "$dir/"
  local queue=() file dll from
  for file in "$@"; do queue+=("$dir/$(basename "$file")"); done
  local plugins_added=""
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
      is_windows_dll "$dll" && continue
      in_folder "$dir" "$dll" && continue
      from=$(find_dll "$dll") || die "$(basename "$file") imports $dll, found neither in Qt nor MinGW"
      cp "$from" "$dir/"
      queue+=("$dir/$(basename "$from")")
    done < <(pe_imports "$file")
    # The plugins of a module come once the module is in; their own imports join the queue.
    if [ ${#queue[@]} -eq 0 ] && [ -z "$plugins_added" ]; then
      plugins_added=1
      local p
      for p in $(plugins_for "$dir"); do
        mkdir -p "$dir/$(dirname "$p")"
        cp "$QT/plugins/$p" "$dir/$p"
        queue+=("$dir/$p")
      done
    fi
  done
  find "$dir" -type f \( -iname '*.exe' -o -iname '*.dll' \) -exec $TRIPLE-strip --strip-unneeded {} +
  check_closure "$dir"
}
# The plugins the programs load: a platform, the style, the TLS backend, the image formats the
# windows read (icons, camera snapshots) and the SQLite driver, each only with its module.
plugins_for() {
  local dir=$1
  if [ -f "$dir/Qt6Gui.dll" ]; then
    echo platforms/qwindows.dll platforms/qoffscreen.dll imageformats/qico.dll imageformats/qjpeg.dll
  fi
  [ -f "$dir/Qt6Widgets.dll" ] && echo styles/qwindowsvistastyle.dll
  [ -f "$dir/Qt6Network.dll" ] && echo tls/qschannelbackend.dll
  [ -f "$dir/Qt6Sql.dll" ] && echo sqldrivers/qsqlite.dll
  return 0
}
# Every program and DLL in the folder imports only DLLs of the folder or of Windows.
check_closure() {
  local dir=$1 bad=0 file dll
  while read -r file; do
    while read -r dll; do
      is_windows_dll "$dll" && continue
      in_folder "$dir" "$dll" && continue
      echo "build-windows: ${file#"$dir"/} imports $dll, which the folder lacks" >&2
      bad=1
    done < <(pe_imports "$file")
  done < <(find "$dir" -type f \( -iname '*.exe' -o -iname '*.dll' \))
  [ $bad -eq 0 ] || die "the folder $dir is incomplete"
}

# ---------------------------------------------------------------------------------------------
stage qt
if [ -f "$QT/build-key.txt" ] && [ "$(cat "$QT/build-key.txt")" = "$QT_KEY" ]; then
  echo "Qt $QT_VERSION for Windows: cached in $QT"
else
  echo "Qt $QT_VERSION for Windows: building into $QT ($JOBS jobs)"
  rm -f "$QT/sqlite-checked.txt"
  build_qt
fi
if [ -f "$QT/sqlite-checked.txt" ]; then
  echo "SQLite driver under Wine: checked when the cache was made ($(cat "$QT/sqlite-checked.txt"))"
else
  check_sqlite
fi

# ---------------------------------------------------------------------------------------------
stage qrencode
QR_KEY=$(printf '%s\n' "qrencode $QRENCODE_DEB" "mingw-w64 g++ $MINGW_VERSION" \
  "toolchain $(sha256sum <"$TOOLCHAIN_SRC" | cut -d' ' -f1)")
if [ -f "$DEPS/build-key.txt" ] && [ "$(cat "$DEPS/build-key.txt")" = "$QR_KEY" ]; then
  echo "libqrencode: cached in $DEPS"
else
  qrsrc=$OUT/src/qrencode-$QRENCODE_DEB
  fetch_source qrencode "$QRENCODE_DEB" "$qrsrc"
  rm -rf "$DEPS" "$OUT/qrencode-build"
  logged "$OUT/qrencode.log" cmake -S "$qrsrc" -B "$OUT/qrencode-build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_TOOLCHAIN_FILE=$TOOLCHAIN_SRC" "-DCMAKE_INSTALL_PREFIX=$DEPS" \
    -DWITH_TOOLS=NO -DWITHOUT_PNG=YES -DBUILD_SHARED_LIBS=NO -DWITH_TESTS=NO
  logged "$OUT/qrencode-build.log" cmake --build "$OUT/qrencode-build" --parallel "$JOBS"
  logged "$OUT/qrencode-install.log" cmake --install "$OUT/qrencode-build"
  rm -rf "$OUT/qrencode-build" "$qrsrc"
  printf '%s\n' "$QR_KEY" >"$DEPS/build-key.txt"
fi

# ---------------------------------------------------------------------------------------------
# The project, with the toolchain file of cmake/ and the prefixes above as its only roots.
configure_project() {
  local dir=$1 key
  shift
  # A build folder made against another Qt (rebuilt, or named by IPCAM_WIN_QT) starts afresh:
  # CMake keeps the Qt it found first.
  key=$(printf '%s\n' "$QT" "$QT_KEY" "$DEPS" "$QR_KEY")
  if [ ! -f "$dir.qt-key" ] || [ "$(cat "$dir.qt-key")" != "$key" ]; then
    rm -rf "$dir"
    printf '%s\n' "$key" >"$dir.qt-key"
  fi
  PKG_CONFIG_LIBDIR=$DEPS/lib/pkgconfig PKG_CONFIG_PATH="" logged "$dir.configure.log" \
    cmake -S "$SRC" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_TOOLCHAIN_FILE=$TOOLCHAIN_SRC" "-DIPCAM_MINGW_ROOTS=$QT;$DEPS" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${launcher[@]}" "$@"
}
# A developer's ccache, where there is one, serves these builds too.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
stage programs
configure_project "$OUT/release" -DIPCAM_BUILD_TESTS=OFF
logged "$OUT/release.build.log" cmake --build "$OUT/release" --parallel "$JOBS" \
  --target ipcam-finder ipcam-cli
NSIS_DEFINES=$OUT/release/packaging/windows/installer-defines.nsh
VERSION=$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$NSIS_DEFINES")
[ -n "$VERSION" ] || die "no project version in $NSIS_DEFINES"
ICON=$(sed -n 's/^!define ICON "\(.*\)"$/\1/p' "$NSIS_DEFINES")
[ -s "$ICON" ] || die "no icon made for the programs ($ICON)"

# ---------------------------------------------------------------------------------------------
stage deploy
DEPLOY=$OUT/deploy
deploy_folder "$DEPLOY" "$OUT/release/app/ipcam-finder.exe" "$OUT/release/cli/ipcam-cli.exe"
# The window texts are compiled into the finder (resource :/i18n): no translation file to copy.
for exe in ipcam-finder ipcam-cli; do
  [ -n "$(wrestool -l --type=group_icon "$DEPLOY/$exe.exe")" ] || die "$exe.exe carries no icon"
done

# ---------------------------------------------------------------------------------------------
stage package
ZIP=$OUT/ipcam-finder-$VERSION-win64.zip
SETUP=$OUT/ipcam-finder-$VERSION-setup.exe
rm -rf "$OUT/zip" "$ZIP" "$SETUP"
mkdir -p "$OUT/zip"
cp -r "$DEPLOY" "$OUT/zip/ipcam-finder-$VERSION"
(cd "$OUT/zip" && cmake -E tar cf "$ZIP" --format=zip "ipcam-finder-$VERSION")
rm -rf "$OUT/zip"
# The uninstaller removes exactly the files of the folder.
# shellcheck disable=SC2016 # $INSTDIR is the installer's
(cd "$DEPLOY" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|' &&
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') \
  >"$OUT/installer-files.nsh"
logged "$OUT/makensis.log" makensis -V2 -INPUTCHARSET UTF8 "-DDEFINES=$NSIS_DEFINES" \
  "-DDEFINES_FILES=$OUT/installer-files.nsh" \
  "-DDEPLOY=$DEPLOY" "-DOUTFILE=$SETUP" "$SRC/packaging/windows/installer.nsi"
[ -s "$SETUP" ] || die "makensis made no installer"
file_kind=$($TRIPLE-objdump -f "$SETUP" | sed -n 's/.*file format //p')
[ "$file_kind" = pei-x86-64 ] || die "the installer is no 64-bit Windows program ($file_kind)"

# The installer under Wine, in a prefix of its own: both install modes, their entries, the
# firewall choice, a start of the installed tool, and the uninstaller.
stage check
rm -rf "$OUT/wineprefix-installer"
wine_in_netns "$OUT/check-installer.log" "$OUT/wineprefix-installer" \
  "$SRC/packaging/windows/check-installer.sh" "$SETUP" "$DEPLOY" "$VERSION" Tolvane ||
  { tail -n 20 "$OUT/check-installer.log" >&2; die "the installer check failed, see $OUT/check-installer.log"; }
grep '^installer ok' "$OUT/check-installer.log"
rm -rf "$OUT/wineprefix-installer"

# The Windows suites run under Wine through the tree's runner, with this Qt's DLLs on WINEPATH
# (Qt finds its plugins beside the Qt6Core.dll it loaded, so its own bin, not a copy).
RUNNER="$SRC/tests/windows/wine-run.sh"

if [ "${IPCAM_WIN_TESTS:-0}" = 1 ]; then
  stage tests
  configure_project "$OUT/tests" -DIPCAM_BUILD_TESTS=ON "-DCMAKE_CROSSCOMPILING_EMULATOR=$RUNNER;--dll-dirs=$QT/bin"
  logged "$OUT/tests.build.log" cmake --build "$OUT/tests" --parallel "$JOBS"
fi
finish_stage

size() { du -sh "$1" | cut -f1; }
echo
echo "Made:"
echo "  Qt for Windows  $QT ($(size "$QT"))"
echo "  programs        $DEPLOY ($(size "$DEPLOY"), $(find "$DEPLOY" -type f | wc -l) files)"
echo "  zip             $ZIP ($(size "$ZIP"))"
echo "  installer       $SETUP ($(size "$SETUP"))"
[ "${IPCAM_WIN_TESTS:-0}" = 1 ] && echo "  unit suites     $OUT/tests (ctest --test-dir $OUT/tests, inside a namespace)"
echo "Times:"
printf '  %s\n' "${TIMES[@]}"
echo "  total        $(printf '%4d' $(($(date +%s) - T0))) s"
