import QtQuick
import QtQuick.Controls
import Velmora

// The categories tab: show or hide each live TV category, move it with ▲ ▼ or by dragging its
// handle, or go back to the server's order. Sizes are its own (no scale factor). The rows change
// in place: the list keeps its scroll position and the focused control stays on its category
// (scrolled into view when the category moved out of it).
Item {
    id: sekme
    KategoriAyarlari { id: ayar }

    // ▲ / ▼: dimmed and inert when the row cannot move that way.
    component Ok: TemelDugme {
        id: ok
        property string isaret
        width: 42
        height: 40
        odakHalkasi: true
        contentItem: Text {
            text: ok.isaret
            color: Tema.metin
            opacity: ok.enabled ? 1 : 0.25
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 6
            color: Qt.rgba(1, 1, 1, ok.enabled && ok.vurgu ? 0.16 : 0.06)
        }
    }

    Column {
        id: ust
        width: parent.width
        spacing: 6
        Text {
            text: (Dil.surum, Dil.dil("Kategoriler"))
            color: "#2FD0FF"
            font.bold: true
            font.pixelSize: 19
            textFormat: Text.PlainText
        }
        Text {
            width: parent.width
            text: (Dil.surum, Dil.dil("Kategoriye tıklayınca gösterilir / gizlenir. ▲ ▼ ile ya da sürükleyerek sırasını değiştirin."))
            color: "#BDBDBD"
            font.pixelSize: 13
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            bottomPadding: 8
        }
    }

    ListView {
        id: liste
        objectName: "kategoriListesi"
        readonly property real satirBoyu: 46
        anchors { left: parent.left; right: parent.right; top: ust.bottom; bottom: sifirla.top; bottomMargin: 12 }
        clip: true
        // Room above the first row and below the last for the focus ring.
        topMargin: 4
        bottomMargin: 4
        boundsBehavior: Flickable.StopAtBounds
        // No current row: the view would give a moved current row's delegate the focus, taking
        // it from the control on the row; the arrow keys are the controls' own.
        currentIndex: -1
        keyNavigationEnabled: false
        model: ayar.satirlar
        ScrollBar.vertical: ScrollBar {}

        // Brings row `i` into view when it is not wholly shown; after the move under way.
        function goster(i) {
            Qt.callLater(() => {
                if (i < liste.count)
                    liste.positionViewAtIndex(i, ListView.Contain)
            })
        }

        delegate: Item {
            id: satir
            required property string kimlik
            required property string etiket
            required property bool gizli
            required property bool yukari
            required property bool asagi
            required property int index
            readonly property bool odakta: etiketDugmesi.activeFocus || yukariOk.activeFocus || asagiOk.activeFocus
            width: liste.width - 12
            height: liste.satirBoyu
            z: tutamac.drag.active ? 10 : 0
            onOdaktaChanged: if (odakta) liste.goster(index)
            onIndexChanged: if (odakta) liste.goster(index)

            Rectangle {
                id: govde
                width: satir.width
                height: satir.height - 4
                radius: 6
                color: tutamac.drag.active ? Qt.rgba(0.36, 0.27, 0.85, 0.55) : Qt.rgba(1, 1, 1, 0.04)

                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    spacing: 6
                    // The handle: a row moves only when dragged here.
                    MouseArea {
                        id: tutamac
                        objectName: "tutamac"
                        width: 30
                        height: parent.height
                        cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                        drag.target: govde
                        drag.axis: Drag.YAxis
                        drag.minimumY: -satir.y
                        drag.maximumY: liste.contentHeight - satir.y - liste.satirBoyu
                        onReleased: {
                            if (govde.y === 0)
                                return
                            // The gap the row's middle is in, counted before the row is taken out.
                            const orta = satir.y + govde.y + liste.satirBoyu / 2
                            const bosluk = Math.max(0, Math.min(liste.count, Math.ceil(orta / liste.satirBoyu - 0.5)))
                            govde.y = 0
                            ayar.surukle(satir.index, bosluk)
                        }
                        Text {
                            anchors.centerIn: parent
                            text: "\u2261"
                            color: "#9E9E9E"
                            font.pixelSize: 20
                            textFormat: Text.PlainText
                        }
                    }
                    TemelDugme {
                        id: etiketDugmesi
                        objectName: "kategori" + satir.index
                        width: parent.width - 30 - 2 * 42 - 4 * 6 - 4
                        height: parent.height
                        leftPadding: 8
                        odakHalkasi: true
                        onBasildi: ayar.degis(satir.index)
                        contentItem: Text {
                            text: satir.etiket
                            color: satir.gizli ? "#8A8A8A" : Tema.metin
                            font.pixelSize: 15
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                        }
                        background: Rectangle {
                            radius: 6
                            color: Qt.rgba(1, 1, 1, etiketDugmesi.vurgu ? 0.08 : 0)
                        }
                    }
                    // At either end the arrow just pressed turns inert: the focus goes to the label.
                    Ok {
                        id: yukariOk
                        objectName: "yukari"
                        anchors.verticalCenter: parent.verticalCenter
                        isaret: "\u25B2"
                        enabled: satir.yukari
                        onBasildi: {
                            ayar.tasi(satir.index, -1)
                            if (!enabled)
                                etiketDugmesi.forceActiveFocus()
                        }
                    }
                    Ok {
                        id: asagiOk
                        objectName: "asagi"
                        anchors.verticalCenter: parent.verticalCenter
                        isaret: "\u25BC"
                        enabled: satir.asagi
                        onBasildi: {
                            ayar.tasi(satir.index, 1)
                            if (!enabled)
                                etiketDugmesi.forceActiveFocus()
                        }
                    }
                }
            }
        }
    }

    KirmiziDugme {
        id: sifirla
        objectName: "kategoriSifirla"
        anchors { left: parent.left; bottom: parent.bottom }
        boyut: 14
        yazi: (Dil.surum, Dil.dil("Sıfırla"))
        onBasildi: ayar.sifirla()
    }
}
