import QtQuick
import Velmora

// The update tab until the updater exists: the installed version only.
AyarListesi {
    id: sekme
    AyarBaslik { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Güncelleme")) }
    Text {
        width: parent.width
        text: (Dil.surum, Dil.dil("Kurulu sürüm: {0}", [Qt.application.version]))
        color: Tema.metin
        font.pixelSize: 14.5 * sekme.olcek
        textFormat: Text.PlainText
    }
}
