#!/usr/bin/env python3
"""Every C++ file of src/app, read by the Windows compiler (mingw-w64) for syntax only.

The Linux build's own flags come from compile_commands.json: its definitions and the Qt, QCoro and
project include folders. The host's C and C++ headers must not be seen, so /usr/include itself is
never an include folder: the few third-party headers found there (mpv, simdjson, nlohmann, argon2,
qtkeychain) are reached through a scratch folder of links.

    mingw_sozdizimi.py BUILD_DIR SOURCE_DIR      check every file
    mingw_sozdizimi.py --kendini-sina BUILD_DIR  show that a POSIX-only call is caught
Exits 77 (skipped) when mingw-w64 is not installed.
"""
import concurrent.futures
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

BAGLANTILAR = ["mpv", "simdjson.h", "nlohmann", "argon2.h", "qt6keychain"]
DISARIDA = ("/usr/include", "/usr/lib/x86_64-linux-gnu/qt6/mkspecs/linux-g++")


def derleyici():
    for ad in ("x86_64-w64-mingw32-g++-posix", "x86_64-w64-mingw32-g++"):
        yol = shutil.which(ad)
        if yol:
            return yol
    print("mingw-w64 is not installed (g++-mingw-w64-x86-64)")
    sys.exit(77)


def bagla(klasor):
    for ad in BAGLANTILAR:
        hedef = os.path.join("/usr/include", ad)
        if os.path.exists(hedef):
            os.symlink(hedef, os.path.join(klasor, ad))


def bayraklar(komut):
    """The definitions and include folders of one compile command, without the host's own."""
    sozcukler = shlex.split(komut)
    sonuc = []
    i = 0
    while i < len(sozcukler):
        s = sozcukler[i]
        if s in ("-isystem", "-I") and i + 1 < len(sozcukler):
            klasor = sozcukler[i + 1]
            i += 2
        elif s.startswith("-I"):
            klasor = s[2:]
            i += 1
        else:
            if s.startswith("-D"):
                sonuc.append(s)
            i += 1
            continue
        klasor = os.path.normpath(klasor)
        if klasor in DISARIDA or not (klasor.startswith("/usr/include/x86_64-linux-gnu/qt6")
                                      or klasor.startswith("/usr/include/qcoro6")
                                      or not klasor.startswith("/usr/")):
            continue
        sonuc.append("-I" + klasor)
    return sonuc


def derle(cxx, iskele, ek, dosya):
    komut = [cxx, "-std=gnu++20", "-fcoroutines", "-fsyntax-only", "-w", "-finput-charset=UTF-8"] + ek + \
            ["-I" + iskele, dosya]
    p = subprocess.run(komut, capture_output=True, text=True)
    return dosya, p.returncode, p.stderr


def kendini_sina(cxx, insa):
    """A scratch file calling memmem must fail; the same file with a portable search must pass."""
    with tempfile.TemporaryDirectory() as klasor:
        bagla(klasor)
        kotu = os.path.join(klasor, "kotu.cpp")
        iyi = os.path.join(klasor, "iyi.cpp")
        govde = '#include <QByteArray>\n#include <cstring>\n#include <string_view>\n' \
                'const void *bul(const QByteArray &a, const QByteArray &b) {\n  return %s;\n}\n'
        with open(kotu, "w") as f:
            f.write(govde % "memmem(a.constData(), size_t(a.size()), b.constData(), size_t(b.size()))")
        with open(iyi, "w") as f:
            f.write(govde % "a.constData() + std::string_view(a.constData(), size_t(a.size()))"
                            ".find(std::string_view(b.constData(), size_t(b.size())))")
        qt = ["-I/usr/include/x86_64-linux-gnu/qt6", "-I/usr/include/x86_64-linux-gnu/qt6/QtCore"]
        _, kotu_sonuc, kotu_hata = derle(cxx, klasor, qt, kotu)
        _, iyi_sonuc, iyi_hata = derle(cxx, klasor, qt, iyi)
        if kotu_sonuc == 0 or "memmem" not in kotu_hata:
            print("a call to memmem was not caught:", kotu_hata)
            return 1
        if iyi_sonuc != 0:
            print("a portable file failed:", iyi_hata)
            return 1
        print("memmem caught:", next(s for s in kotu_hata.splitlines() if "memmem" in s))
        return 0


def main():
    cxx = derleyici()
    if sys.argv[1] == "--kendini-sina":
        return kendini_sina(cxx, sys.argv[2])
    insa, kaynak = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
    with open(os.path.join(insa, "compile_commands.json")) as f:
        komutlar = json.load(f)
    uygulama = os.path.join(kaynak, "src", "app") + os.sep
    isler = {}
    for k in komutlar:
        dosya = os.path.realpath(os.path.join(k["directory"], k["file"]))
        if dosya.startswith(uygulama) and dosya.endswith(".cpp"):
            isler[dosya] = bayraklar(k["command"])
    if not isler:
        print("no src/app files in", insa)
        return 1
    hatalar = 0
    with tempfile.TemporaryDirectory() as iskele:
        bagla(iskele)
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as havuz:
            for dosya, sonuc, cikti in havuz.map(lambda d: derle(cxx, iskele, isler[d], d), sorted(isler)):
                if sonuc != 0:
                    hatalar += 1
                    print("FAILED", os.path.relpath(dosya, kaynak))
                    print(cikti)
    print(f"{len(isler)} files, {hatalar} failed")
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())
