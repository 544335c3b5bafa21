import QtQuick
import QtQuick.Controls
import Velmora

// The search window of the live TV screen (when "Tümü" is hidden): a field and the matching
// channels. Up and Down in the field move the highlight through the results, Enter takes the
// highlighted one (the first right after typing), a tap the tapped one; closing any other way
// answers nothing. Shown while the screen holds a window.
Diyalog {
    id: diyalog
    objectName: "aramaPenceresi"
    property AramaPenceresi pencere: null

    width: 520
    height: 480
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { color: "#2B2B2F"; radius: 8 }

    onPencereChanged: pencere ? open() : close()
    onAboutToShow: alan.text = ""
    onOpened: alan.forceActiveFocus()
    onClosed: if (pencere) pencere.kapat()

    contentItem: Column {
        spacing: 12
        TextField {
            id: alan
            objectName: "aramaPenceresiAlani"
            width: parent.width
            height: 40
            leftPadding: 34
            color: "white"
            selectionColor: Tema.vurgu
            placeholderText: Dil.dil("Kanal ara…") + Dil.bos
            placeholderTextColor: "#9E9E9E"
            font.pixelSize: 15
            onTextEdited: if (diyalog.pencere) diyalog.pencere.metinDegis(text)
            onAccepted: if (diyalog.pencere) diyalog.pencere.gonder()
            Keys.onUpPressed: if (diyalog.pencere) diyalog.pencere.secimTasi(-1)
            Keys.onDownPressed: if (diyalog.pencere) diyalog.pencere.secimTasi(1)
            background: Rectangle {
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.1)
                border.width: alan.activeFocus ? 2 : 0
                border.color: Tema.vurgu
            }
            Text {
                anchors { left: parent.left; leftMargin: 11; verticalCenter: parent.verticalCenter }
                text: "\u2315"
                color: "#BDBDBD"
                font.pixelSize: 18
                textFormat: Text.PlainText
            }
        }
        ListView {
            id: sonuclar
            objectName: "aramaSonuclari"
            width: parent.width
            height: diyalog.availableHeight - alan.height - parent.spacing
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: diyalog.pencere ? diyalog.pencere.sonuclar : []
            currentIndex: diyalog.pencere ? diyalog.pencere.secili : -1
            highlightFollowsCurrentItem: false
            onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
            delegate: Item {
                id: satir
                required property int index
                required property var modelData
                width: ListView.view.width
                height: 40
                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: satir.ListView.isCurrentItem ? Tema.vurgu
                           : satirFare.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                }
                Row {
                    anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
                    spacing: 10
                    KanalLogo {
                        anchors.verticalCenter: parent.verticalCenter
                        adres: satir.modelData.logo
                        kenar: 30
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: satir.width - 30 - 26
                        text: satir.modelData.ad
                        color: "white"
                        font.pixelSize: 15
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }
                HoverHandler { id: satirFare; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: if (diyalog.pencere) diyalog.pencere.sec(satir.index) }
            }
        }
    }
}
