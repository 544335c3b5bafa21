import QtQuick
import Velmora

// The update tab: the update view at the settings' scale; it checks each time the tab is shown.
AyarListesi {
    id: sekme
    GuncellePaneliGorunum {
        objectName: "guncelleSekmesi"
        width: parent.width
        s: sekme.olcek
        focus: true
    }
}
