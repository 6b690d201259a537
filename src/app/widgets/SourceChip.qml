import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A small chip naming where a reading came from.
Row {
    id: root

    property string source: ""
    property string watchLabel: L10n.t.hdSourceWatch
    property string manualLabel: L10n.t.hdSourceManual
    readonly property int kind: SourceKinds.of(root.source)
    readonly property string label: root.kind === SourceKind.Watch ? root.watchLabel : root.kind === SourceKind.Manual ? root.manualLabel : SourceKinds.fixedLabel(root.source)

    spacing: 3

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: SourceKinds.glyph(root.source)
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font.family: Glyphs.family
        font.pixelSize: 12
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: MTokens.textTertiary
        font.family: "Inter"
        font.pixelSize: 11
        textFormat: Text.PlainText
    }
}
