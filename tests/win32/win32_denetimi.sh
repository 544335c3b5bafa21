#!/usr/bin/env bash
# The Qt-free Win32 parts (the host's, the stores' and the updater's), checked on Linux.
#   win32_denetimi.sh derle BUILD_DIR SOURCE_DIR RC_FILE VERSION
#       compiles the Qt-free Win32 sources with mingw-w64 and links the check program with them
#   win32_denetimi.sh calistir BUILD_DIR
#       signs copies of the check program with certificates made for the run (openssl,
#       osslsigncode), then runs the check program under Wine in a prefix of its own under BUILD_DIR
# Exits 77 (skipped) only when the cross compiler, Wine, openssl or osslsigncode is not installed.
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
                   -I"$kaynak/src/host/win32" -I"$kaynak/src/app/stores" -I"$kaynak/src/app/panel"
                   -DVELMORA_SURUM_TAM="\"$surum\"")
  local nesneler=()
  for dosya in "$kaynak"/src/host/win32/*.cpp "$kaynak"/src/app/stores/*_win.cpp \
               "$kaynak"/src/app/panel/*_win.cpp "$kaynak"/tests/win32/win32_denetim.cpp; do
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
    -ldwmapi -lshell32 -lole32 -ladvapi32 -luser32 -lversion -lwintrust -lcrypt32 || exit 1
  echo "built $PROGRAM"
}

# The signature table's files, in $1: copies of the check program, signed with certificates made
# here for this run. A test root signs "Velmora" (the publisher), "Baska Yayinci", an expired
# "Velmora" and a "Velmora" for web servers only; a self-signed "Velmora" has no trusted root; one
# copy stays unsigned and one is changed after signing. The check program trusts the test root in
# its prefix while it checks.
imzala() {
  local d=$1
  command -v openssl >/dev/null || { echo "openssl is not installed"; exit 77; }
  command -v osslsigncode >/dev/null || { echo "osslsigncode is not installed"; exit 77; }
  rm -rf "$d" && mkdir -p "$d/ca" || exit 1
  local s=(-batch -nodes -newkey rsa:2048)
  openssl req "${s[@]}" -x509 -days 2 -subj "/CN=Velmora Test Kok" -keyout "$d/kok.key" -out "$d/kok.crt" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" 2>/dev/null || exit 1
  openssl x509 -in "$d/kok.crt" -outform der -out "$d/kok.der" || exit 1
  # An openssl ca for the one certificate that must be dated in the past.
  : > "$d/ca/index.txt"; echo 1000 > "$d/ca/serial"
  cat > "$d/ca/ca.cnf" <<EOF
[ca]
default_ca=c
[c]
database=$d/ca/index.txt
serial=$d/ca/serial
new_certs_dir=$d/ca
default_md=sha256
policy=p
x509_extensions=kod
[p]
commonName=supplied
[kod]
extendedKeyUsage=codeSigning
keyUsage=digitalSignature
EOF
  yaprak() { # name, subject, extended key usage, [start end]
    openssl req "${s[@]}" -subj "/CN=$2" -keyout "$d/$1.key" -out "$d/$1.csr" 2>/dev/null || exit 1
    if [ $# -gt 3 ]; then
      openssl ca -batch -config "$d/ca/ca.cnf" -cert "$d/kok.crt" -keyfile "$d/kok.key" -in "$d/$1.csr" \
        -startdate "$4" -enddate "$5" -notext -out "$d/$1.crt" 2>/dev/null || exit 1
    else
      printf 'extendedKeyUsage=%s\nkeyUsage=digitalSignature\n' "$3" > "$d/$1.ext"
      openssl x509 -req -in "$d/$1.csr" -CA "$d/kok.crt" -CAkey "$d/kok.key" -set_serial "0x$(openssl rand -hex 8)" \
        -days 2 -extfile "$d/$1.ext" -out "$d/$1.crt" 2>/dev/null || exit 1
    fi
    cat "$d/$1.crt" "$d/kok.crt" > "$d/$1.zincir"
    osslsigncode sign -certs "$d/$1.zincir" -key "$d/$1.key" -h sha256 -n "Velmora Player" \
      -in "$PROGRAM" -out "$d/$1.exe" >/dev/null || exit 1
  }
  yaprak yayinci "Velmora" codeSigning
  yaprak baska "Baska Yayinci" codeSigning
  yaprak kullanim "Velmora" serverAuth
  yaprak suresi "Velmora" codeSigning 20200101000000Z 20200201000000Z
  openssl req "${s[@]}" -x509 -days 2 -subj "/CN=Velmora" -keyout "$d/kendinden.key" -out "$d/kendinden.crt" \
    -addext "extendedKeyUsage=codeSigning" 2>/dev/null || exit 1
  osslsigncode sign -certs "$d/kendinden.crt" -key "$d/kendinden.key" -h sha256 \
    -in "$PROGRAM" -out "$d/kendinden.exe" >/dev/null || exit 1
  cp "$PROGRAM" "$d/imzasiz.exe" || exit 1
  # Two bytes changed inside the signed program's code: its digest no longer matches.
  cp "$d/yayinci.exe" "$d/bozuk.exe" && printf 'ZQ' | dd of="$d/bozuk.exe" bs=1 seek=65536 conv=notrunc 2>/dev/null
  cmp -s "$d/yayinci.exe" "$d/bozuk.exe" && { echo "bozuk.exe did not change"; exit 1; }
  echo "signed the signature table's files in $d"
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
  local imzali=$CIKTI/imza
  imzala "$imzali"
  # Wine shows the Linux root as drive Z:.
  export VELMORA_IMZA_KLASORU="Z:${imzali//\//\\}"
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
