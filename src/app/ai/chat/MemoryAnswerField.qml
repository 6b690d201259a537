import QtQuick
import QtQuick.Controls
import Zivazivu.Ai
import Zivazivu.Theme

// The answer to one of the assistant's questions; the question stays in
// view as the field's floating label once something is typed.
TextField {
    id: root

    required property string question

    readonly property bool floating: root.activeFocus || root.text !== ""

    color: AiPalette.text
    font.pixelSize: 14
    leftPadding: 12
    rightPadding: 12
    topPadding: 24
    bottomPadding: 10
    Accessible.name: root.question
    EnterKey.type: Qt.EnterKeyDone
    onAccepted: root.focus = false

    background: Rectangle {
        radius: 12
        color: MTokens.at(AiPalette.white, 0.08)
        border.width: 1
        border.color: root.activeFocus ? AiPalette.primary : MTokens.at(AiPalette.white, 0.16)
    }

    Text {
        objectName: "questionLabel"
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        y: root.floating ? 5 : (root.height - height) / 2
        text: root.question
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 13
        color: root.floating ? AiPalette.primary : AiPalette.dim

        Behavior on y {
            NumberAnimation {
                duration: 120
            }
        }
    }
}
