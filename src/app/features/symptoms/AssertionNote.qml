import QtQuick
import Zivazivu.Theme

// The one italic line under a coded reading that says how the symptom was
// noted; nothing when it was simply present and the user's own.
Text {
    id: root

    required property string note

    visible: root.note !== ""
    topPadding: 6
    text: root.note
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: MTokens.textTertiary
    font.italic: true
    font.pixelSize: 13
    lineHeight: 1.35
}
