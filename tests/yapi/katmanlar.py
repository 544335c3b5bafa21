#!/usr/bin/env python3
"""Checks the layer rule of src/app: core <- stores, content, media, panel <- screens.

Every folder of src/app is an include folder, so a header is found by its file name alone; an
include is resolved to the folder that holds that header. Prints each include that runs up a
layer and exits 1 when there is one.

    katmanlar.py ROOT            check the tree at ROOT
"""
import os
import re
import sys

KATMAN = {
    'core': 0,
    'stores': 1, 'content': 1, 'media': 1, 'panel': 1,
    'shell': 2, 'live': 2, 'vod': 2, 'radio': 2, 'settings': 2,
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def basliklar(app):
    """Header file name -> the folders that hold a header of that name."""
    yer = {}
    for klasor in os.listdir(app):
        for dp, _, dosyalar in os.walk(os.path.join(app, klasor)):
            for d in dosyalar:
                if d.endswith(('.h', '.hpp')):
                    yer.setdefault(d, set()).add(klasor)
    return yer


def yukari_includelar(kok):
    app = os.path.join(kok, 'src', 'app')
    yer = basliklar(app)
    kotu = []
    for klasor in sorted(os.listdir(app)):
        if not os.path.isdir(os.path.join(app, klasor)):
            continue
        if klasor not in KATMAN and klasor != 'assets':
            kotu.append(f'src/app/{klasor}/ has no layer: add it to KATMAN')
            continue
        sira = KATMAN.get(klasor, 0)
        for dp, _, dosyalar in os.walk(os.path.join(app, klasor)):
            for d in sorted(dosyalar):
                if not d.endswith(('.h', '.hpp', '.cpp')):
                    continue
                yol = os.path.join(dp, d)
                with open(yol, encoding='utf-8', errors='replace') as f:
                    metin = f.read()
                for h in INCLUDE.findall(metin):
                    sahipler = yer.get(os.path.basename(h), set())
                    if klasor in sahipler:
                        continue
                    for sahip in sorted(sahipler):
                        if KATMAN.get(sahip, 0) > sira:
                            kotu.append(f'{os.path.relpath(yol, kok)} includes {h} from {sahip}/')
    return kotu


def main():
    kok = sys.argv[1] if len(sys.argv) > 1 else '.'
    kotu = yukari_includelar(kok)
    for k in kotu:
        print('upward:', k)
    print(f'upward includes: {len(kotu)}')
    return 1 if kotu else 0


if __name__ == '__main__':
    sys.exit(main())
