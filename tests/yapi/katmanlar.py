#!/usr/bin/env python3
"""Checks the layer rule of src/app.

    core  <-  stores, content, media, panel  <-  ui  <-  shell, live, vod, radio, settings

Nothing uses a folder of a higher layer, and no screen folder uses another screen folder: screens
meet through the navigator and ui/. Three kinds of use are read:

- C++ `#include "x.h"`: every folder of src/app is an include folder, so a header is found by its
  file name alone and the include is resolved to the folder that holds that header;
- QML types: a QML file that makes an object of a type (`Name {`, `Name.member`) uses the folder
  holding `Name.qml` or the C++ header declaring `Name` as a QML element;
- QML files named by path in a C++ or QML file (`"live/CanliEkranGorunum.qml"`, `"../vod/X.qml"`),
  except in ui/, whose navigator names the pages' views.

Prints each use that breaks the rule and exits 1 when there is one.

    katmanlar.py ROOT            check the tree at ROOT
    katmanlar.py --kendini-sina  check the checker on small trees made for it
"""
import os
import re
import sys
import tempfile

KATMAN = {
    'core': 0,
    'stores': 1, 'content': 1, 'media': 1, 'panel': 1,
    'ui': 2,
    'shell': 3, 'live': 3, 'vod': 3, 'radio': 3, 'settings': 3,
}
EKRAN = 3
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
QML_SINIF = re.compile(r'class\s+(\w+)[^;{]*\{[^}]*?\b(QML_ELEMENT|QML_NAMED_ELEMENT\((\w+)\))', re.S)
QML_TUR = re.compile(r'(?<![\w.])([A-Z]\w*)\s*(?:\{|\.)')
QML_YOL = re.compile(r'"(?:\.\./|qrc:/qt/qml/Velmora/)?(\w+)/(\w+\.qml)"')
YORUM = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)


def _dosyalar(app):
    for klasor in sorted(os.listdir(app)):
        if not os.path.isdir(os.path.join(app, klasor)):
            continue
        for dp, _, adlar in os.walk(os.path.join(app, klasor)):
            for d in sorted(adlar):
                yield klasor, os.path.join(dp, d)


def _oku(yol):
    with open(yol, encoding='utf-8', errors='replace') as f:
        return f.read()


def sahipler(app):
    """(header name -> folders, QML type name -> folders) of the tree."""
    baslik, tur = {}, {}
    for klasor, yol in _dosyalar(app):
        ad = os.path.basename(yol)
        if ad.endswith(('.h', '.hpp')):
            baslik.setdefault(ad, set()).add(klasor)
            for sinif, _, isim in QML_SINIF.findall(_oku(yol)):
                tur.setdefault(isim or sinif, set()).add(klasor)
        elif ad.endswith('.qml'):
            tur.setdefault(ad[:-4], set()).add(klasor)
    return baslik, tur


def _yasak(klasor, sahip):
    """Why `klasor` may not use `sahip`, or None."""
    if sahip == klasor:
        return None
    if KATMAN.get(sahip, 0) > KATMAN.get(klasor, 0):
        return 'upward'
    if KATMAN.get(klasor) == EKRAN and KATMAN.get(sahip) == EKRAN:
        return 'screen to screen'
    return None


def ihlaller(kok):
    app = os.path.join(kok, 'src', 'app')
    baslik, tur = sahipler(app)
    kotu = []
    bilinmeyen = set()
    for klasor, yol in _dosyalar(app):
        if klasor not in KATMAN and klasor != 'assets':
            bilinmeyen.add(klasor)
            continue
        if not yol.endswith(('.h', '.hpp', '.cpp', '.qml')):
            continue
        metin = _oku(yol)
        goreli = os.path.relpath(yol, kok)
        kullanilan = []
        if yol.endswith('.qml'):
            govde = YORUM.sub('', metin)
            for ad in set(QML_TUR.findall(govde)):
                kullanilan += [(f'type {ad}', s) for s in tur.get(ad, ())]
        else:
            for h in INCLUDE.findall(metin):
                sahip = baslik.get(os.path.basename(h), set())
                if klasor not in sahip:
                    kullanilan += [(f'{h}', s) for s in sahip]
            metin = YORUM.sub('', metin)
        # The frame names the pages' views: that is how the navigator finds them.
        if klasor != 'ui':
            for hedef, dosya in QML_YOL.findall(metin):
                kullanilan.append((f'{hedef}/{dosya}', hedef))
        for ne, sahip in sorted(set(kullanilan)):
            neden = _yasak(klasor, sahip)
            if neden:
                kotu.append(f'{neden}: {goreli} uses {ne} from {sahip}/')
    kotu += [f'src/app/{k}/ has no layer: add it to KATMAN' for k in sorted(bilinmeyen)]
    return kotu


def kendini_sina():
    """The checker finds each kind of breach in a small tree, and nothing in a sound one."""
    durumlar = [
        # (files, expected number of breaches)
        ({'core/a.h': '', 'stores/b.h': '#include "a.h"\n'}, 0),
        ({'core/a.h': '#include "b.h"\n', 'stores/b.h': ''}, 1),
        ({'ui/g.h': '', 'live/c.cpp': '#include "g.h"\n'}, 0),
        ({'media/m.cpp': '#include "g.h"\n', 'ui/g.h': ''}, 1),
        ({'live/c.h': '', 'shell/s.cpp': '#include "c.h"\n'}, 1),
        ({'live/C.qml': '', 'shell/S.qml': 'Item {\n    C { }\n}\n'}, 1),
        ({'live/C.qml': '', 'shell/S.qml': 'Item {\n    // C { } in a comment\n}\n'}, 0),
        ({'live/c.h': 'class CanliX : public QObject {\n    QML_ELEMENT\n};\n', 'vod/V.qml': 'CanliX { }\n'}, 1),
        ({'vod/V.qml': '', 'live/c.cpp': 'auto s = "vod/V.qml";\n'}, 1),
        ({'vod/V.qml': '', 'ui/g.cpp': 'auto s = "vod/V.qml";\n'}, 0),
        ({'ui/B.qml': '', 'panel/P.qml': 'B { }\n'}, 1),
        ({'misc/x.h': ''}, 1),
    ]
    hatali = 0
    for dosyalar, beklenen in durumlar:
        with tempfile.TemporaryDirectory() as kok:
            for ad, icerik in dosyalar.items():
                yol = os.path.join(kok, 'src', 'app', ad)
                os.makedirs(os.path.dirname(yol), exist_ok=True)
                with open(yol, 'w', encoding='utf-8') as f:
                    f.write(icerik)
            bulunan = ihlaller(kok)
            if len(bulunan) != beklenen:
                hatali += 1
                print(f'FAIL {sorted(dosyalar)}: expected {beklenen}, found {bulunan}')
    print(f'self-check cases: {len(durumlar)}, failed: {hatali}')
    return 1 if hatali else 0


def main():
    if sys.argv[1:2] == ['--kendini-sina']:
        return kendini_sina()
    kok = sys.argv[1] if len(sys.argv) > 1 else '.'
    kotu = ihlaller(kok)
    for k in kotu:
        print(k)
    print(f'breaches of the layer rule: {len(kotu)}')
    return 1 if kotu else 0


if __name__ == '__main__':
    sys.exit(main())
