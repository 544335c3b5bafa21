import QtQuick
import QtQuick.Controls
import Velmora

// The search box over "Tümü", in place of the channel column's header, with the channel counter
// to its right. Every change of the text goes to the screen; while the box has the focus its
// keys go to the screen first (Escape, arrow down, Enter), the rest stay in the box.
Item {
    id: kutu
    required property CanliEkran ekran
    required property real s
    property alias alan: alan

    height: 34 * s

    // The screen asks for the box: focus, all of the text selected so typing replaces it.
    function odakla() {
        alan.forceActiveFocus()
        alan.selectAll()
    }

    TextField {
        id: alan
        objectName: "aramaKutusu"
        anchors { left: parent.left; right: sayac.left; rightMargin: 8; top: parent.top; bottom: parent.bottom }
        leftPadding: 30 * kutu.s
        rightPadding: 28 * kutu.s
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        color: "white"
        selectionColor: Tema.vurgu
        placeholderText: Dil.dil("Kanal adı ara…") + Dil.bos
        placeholderTextColor: "#9E9E9E"
        font.pixelSize: 14 * kutu.s
        text: kutu.ekran.arama.aramaMetni
        onTextEdited: kutu.ekran.arama.sorguDegis(text)
        onActiveFocusChanged: kutu.ekran.arama.aramaOdak = activeFocus
        onPressed: kutu.ekran._listeUyandir()
        Keys.onPressed: (olay) => { olay.accepted = kutu.ekran._tus(olay.key, olay.modifiers, olay.text) }
        background: Rectangle {
            radius: 17 * kutu.s
            color: Qt.rgba(1, 1, 1, 0.14)
            border.width: alan.activeFocus ? 2 : 0
            border.color: Tema.vurgu
        }
        Text {
            anchors { left: parent.left; leftMargin: 10 * kutu.s; verticalCenter: parent.verticalCenter }
            text: "\u2315"
            color: "#BDBDBD"
            font.pixelSize: 17 * kutu.s
            textFormat: Text.PlainText
        }
        AbstractButton {
            objectName: "aramaTemizle"
            visible: kutu.ekran.arama.sorgu !== ""
            anchors { right: parent.right; rightMargin: 6 * kutu.s; verticalCenter: parent.verticalCenter }
            width: 22 * kutu.s
            height: width
            focusPolicy: Qt.NoFocus
            contentItem: Text {
                text: "\u2715"
                color: "white"
                font.pixelSize: 13 * kutu.s
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: kutu.ekran.arama.sorguDegis("")
        }
    }
    Text {
        id: sayac
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        text: "[" + (kutu.ekran.listeler.kanalListe.sayi === 0 ? 0 : kutu.ekran.listeler.kanalIndeks + 1) + "/" + kutu.ekran.listeler.kanalListe.sayi + "]"
        color: "#BDBDBD"
        font.pixelSize: 14.5 * kutu.s
        textFormat: Text.PlainText
    }
}
