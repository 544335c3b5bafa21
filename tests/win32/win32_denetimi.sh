#!/usr/bin/env bash
# The Windows host's Win32 parts, checked on Linux.
#   win32_denetimi.sh derle SOURCE_DIR BUILD_DIR RC_FILE VERSION
#       compiles the Qt-free Win32 sources with mingw-w64 and links the check program with them
#   win32_denetimi.sh calistir BUILD_DIR
#       runs the check program under Wine in a prefix of its own under BUILD_DIR
# Exits 77 (skipped) only when the cross compiler or Wine is not installed.
set -uo pipefail

mod=$1
KOK=$(realpath -m "$2")
CIKTI=$KOK/win32-denetim
PROGRAM=$CIKTI/velmora_win32_denetim.exe
ONEK=$KOK/win32-wine-onek
ARGUMAN='Çağrı ünlü ✓ 日本'

derle() {
  local kaynak=$1 rc=$2 surum=$3
  local cxx=x86_64-w64-mingw32-g++-posix windres=x86_64-w64-mingw32-windres
  command -v "$cxx" >/dev/null || cxx=x86_64-w64-mingw32-g++
  if ! command -v "$cxx" >/dev/null || ! command -v "$windres" >/dev/null; then
    echo "mingw-w64 is not installed (g++-mingw-w64-x86-64)"; exit 77
  fi
  rm -rf "$CIKTI" && mkdir -p "$CIKTI/obj" || exit 1
  local bayraklar=(-std=c++20 -O1 -Wall -Wextra -Werror -finput-charset=UTF-8
                   -I"$kaynak/src/host/win32" -I"$kaynak/src/app/stores"
                   -DVELMORA_SURUM_TAM="\"$surum\"")
  local nesneler=()
  for dosya in "$kaynak"/src/host/win32/*.cpp "$kaynak"/src/app/stores/*_win.cpp \
               "$kaynak"/tests/win32/win32_denetim.cpp; do
    case $(basename "$dosya") in
      qt_*|acilis_win.cpp) continue ;;   # these need Qt
    esac
    local nesne=$CIKTI/obj/$(basename "$dosya" .cpp).o
    echo "compiling $dosya"
    "$cxx" "${bayraklar[@]}" -c "$dosya" -o "$nesne" || exit 1
    nesneler+=("$nesne")
  done
  echo "compiling $rc"
  "$windres" -I"$kaynak/src/host/win32" "$rc" -O coff -o "$CIKTI/obj/kaynak.o" || exit 1
  "$cxx" -static -o "$PROGRAM" "${nesneler[@]}" "$CIKTI/obj/kaynak.o" \
    -ldwmapi -lshell32 -lole32 -ladvapi32 -luser32 -lversion || exit 1
  echo "built $PROGRAM"
}

calistir() {
  local wine
  wine=$(command -v wine || command -v wine64) || { echo "wine is not installed"; exit 77; }
  local wineserver
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  if [ ! -f "$PROGRAM" ]; then
    command -v x86_64-w64-mingw32-g++ >/dev/null || { echo "mingw-w64 is not installed"; exit 77; }
    echo "$PROGRAM is missing: the compile check did not build it"; exit 1
  fi
  # A prefix of its own, made on first use and marked once complete, so a run cut short leaves no
  # half-made prefix in use. Console programs only: no display.
  local onek=$ONEK
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=C.UTF-8
  unset DISPLAY WAYLAND_DISPLAY
  if [ ! -f "$onek/.hazir" ]; then
    rm -rf "$onek"
    echo "making the Wine prefix"
    WINEPREFIX=$onek "$wine" wineboot -i || { echo "wineboot failed"; exit 1; }
    WINEPREFIX=$onek "$wineserver" -w
    touch "$onek/.hazir"
  fi
  WINEPREFIX=$onek "$wine" "$PROGRAM" "$ARGUMAN"
  local sonuc=$?
  WINEPREFIX=$onek "$wineserver" -w
  exit $sonuc
}

case $mod in
  derle) derle "$3" "$4" "$5" ;;
  calistir) calistir ;;
  *) echo "usage: $0 derle|calistir ..."; exit 2 ;;
esac
