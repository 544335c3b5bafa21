import QtQuick
import QtQuick.Controls
import Velmora

// The series page: the detail frame with the primary button, season tabs and episode rows.
Iskelet {
    id: sayfa
    objectName: "diziDetay"
    property var afis
    ekran: DiziDetay {
        id: dizi
        afis: sayfa.afis
    }

    dugmeler: dizi.dugmeYazi !== "" ? dugmeBileseni : null
    alt: dizi.altVar ? altBileseni : null
    // Back from the player the row of the episode played last takes the focus; before anything
    // was played, the primary button.
    odakHedefi: () => (dizi.odakBolumu >= 0 && sayfa.altOge ? sayfa.altOge.bolumSatiri(dizi.odakBolumu) : null)
                      || sayfa.dugme(0)

    Component {
        id: dugmeBileseni
        Flow {
            KirmiziDugme {
                objectName: "izleDugmesi"
                // Whole pixels: at its exact fractional width the text would be cut short.
                width: Math.ceil(implicitWidth) + 1
                yazi: dizi.dugmeYazi
                boyut: 17
                otoOdak: true
                onBasildi: dizi.dugmeBas()
            }
        }
    }

    Component {
        id: altBileseni
        Item {
            // The row at `i`, brought into view when it is not (the list stays where it is when it
            // is); null when there is none.
            function bolumSatiri(i) {
                if (i < 0 || i >= bolumler.count)
                    return null
                bolumler.forceLayout()
                let satir = bolumler.itemAtIndex(i)
                if (!satir || satir.y < bolumler.contentY - 1 || satir.y + satir.height > bolumler.contentY + bolumler.height + 1) {
                    bolumler.positionViewAtIndex(i, ListView.Contain)
                    satir = bolumler.itemAtIndex(i)
                }
                return satir
            }
            ListView {
                id: sekmeler
                objectName: "sekmeler"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 38 * sayfa.s
                orientation: ListView.Horizontal
                spacing: 8 * sayfa.s
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: dizi.sezonlar
                delegate: Sekme {
                    required property var modelData
                    yazi: modelData.yazi
                    seciliMi: dizi.seciliSezonNo === modelData.no
                    olcek: sayfa.s
                    onBasildi: dizi.sezonSec(modelData.no)
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: sekmeler.bottom; bottom: parent.bottom
                          topMargin: 10 * sayfa.s }
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.45)
                ListView {
                    id: bolumler
                    objectName: "bolumler"
                    anchors { fill: parent; margins: 6 * sayfa.s }
                    clip: true
                    spacing: 4 * sayfa.s
                    boundsBehavior: Flickable.StopAtBounds
                    model: dizi.bolumler
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                    delegate: BolumSatir {
                        required property int index
                        required satir
                        width: ListView.view.width - 14 * sayfa.s
                        olcek: sayfa.s
                        onBasildi: dizi.bolumBas(index)
                    }
                }
            }
        }
    }

    // A season tab.
    component Sekme: TemelDugme {
        id: sekme
        property string yazi
        property bool seciliMi: false
        property real olcek: 1
        height: ListView.view ? ListView.view.height : 38 * olcek
        leftPadding: 16 * olcek
        rightPadding: 16 * olcek
        contentItem: Text {
            text: sekme.yazi
            color: "white"
            font.bold: true
            font.pixelSize: 14.5 * sekme.olcek
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 19 * sekme.olcek
            color: Qt.rgba(1, 1, 1, 0.2)
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                visible: sekme.seciliMi
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Tema.secimBas }
                    GradientStop { position: 1; color: Tema.secimSon }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "transparent"
                border.width: 2
                border.color: sekme.vurgu ? "white" : "transparent"
            }
        }
    }

    // An episode row.
    component BolumSatir: TemelDugme {
        id: satirDugme
        property var satir: ({})
        property real olcek: 1
        padding: 6 * olcek
        // Centred when reached by keys or pointer; given back after the player, it stays put.
        onActiveFocusChanged: if (activeFocus && focusReason !== Qt.PopupFocusReason) Odak.gorunureGetir(satirDugme, 120)

        background: Rectangle {
            radius: 5
            opacity: satirDugme.vurgu ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Tema.secimBas }
                GradientStop { position: 1; color: Tema.secimSon }
            }
        }
        contentItem: Row {
            spacing: 14 * satirDugme.olcek
            Rectangle {
                id: kucukResim
                width: 128 * satirDugme.olcek
                height: 72 * satirDugme.olcek
                radius: 4
                color: "#10121C"
                clip: true
                Image {
                    anchors.fill: parent
                    source: AgResim.adres(satirDugme.satir.resim)
                    sourceSize.width: 260
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: false
                    visible: status === Image.Ready
                }
                Text {
                    anchors.centerIn: parent
                    text: "\u25B6"
                    color: satirDugme.vurgu ? "white" : Tema.vurgu
                    font.pixelSize: 26 * satirDugme.olcek
                    textFormat: Text.PlainText
                    Rectangle {
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: -2 * satirDugme.olcek
                        width: 34 * satirDugme.olcek
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: parent.color
                    }
                }
                Rectangle {
                    visible: satirDugme.satir.ilerleme > 0
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 3 * satirDugme.olcek
                    color: Qt.rgba(1, 1, 1, 0.25)
                    Rectangle {
                        width: parent.width * Math.min(1, satirDugme.satir.ilerleme)
                        height: parent.height
                        color: Tema.vurgu
                    }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: satirDugme.availableWidth - kucukResim.width - 14 * satirDugme.olcek
                spacing: 3 * satirDugme.olcek
                Row {
                    width: parent.width
                    Text {
                        id: bolumAdi
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - ek.implicitWidth)
                        text: satirDugme.satir.baslik
                        color: "white"
                        font.bold: true
                        font.pixelSize: 15.5 * satirDugme.olcek
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                    Row {
                        id: ek
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            visible: satirDugme.satir.sure !== ""
                            text: "   " + satirDugme.satir.sure
                            color: "#9E9E9E"
                            font.pixelSize: 13 * satirDugme.olcek
                            textFormat: Text.PlainText
                        }
                        Text {
                            objectName: "izlendi"
                            visible: satirDugme.satir.ilerleme >= 1
                            text: (Dil.surum, Dil.dil("   ✓ izlendi"))
                            color: "#66BB6A"
                            font.pixelSize: 13 * satirDugme.olcek
                            textFormat: Text.PlainText
                        }
                    }
                }
                Text {
                    visible: text !== ""
                    width: parent.width
                    text: satirDugme.satir.ozet
                    color: "#9E9E9E"
                    font.pixelSize: 13 * satirDugme.olcek
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
        }
    }

    Component.onCompleted: {
        sayfa.forceActiveFocus()
        dizi.baslat()
    }
}
