import QtQuick
import Velmora

// The update window over whatever page is shown: the update view and "Kapat". A click outside the
// window, Escape or the mouse back button closes it too. A download running when it closes
// finishes, but its installer is not started.
ModalPencere {
    id: kok
    objectName: "guncellemePenceresi"

    odakOgesi: gorunum
    escapeKapatir: true
    disariTiklamaKapatir: true
    yatayBosluk: 26
    dikeyBosluk: 26
    kutu.objectName: "guncellemeKutusu"
    kutu.radius: 12
    kutu.color: Tema.guncellemeZemin

    Column {
        width: 560 - 2 * 26
        spacing: 18

        GuncellePaneliGorunum {
            id: gorunum
            width: parent.width
            s: 1.0
        }

        IkinciDugme {
            objectName: "kapatDugmesi"
            anchors.right: parent.right
            yazi: Dil.dil("Kapat") + Dil.bos
            onBasildi: kok.kapi.kapat(true)
        }
    }
}
