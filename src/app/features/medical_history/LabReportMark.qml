import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// The square initial mark of a lab report: the initial C++ gives
// (labReportInitial), or a flask for values typed in without a document.
Rectangle {
    id: root

    property string initial: ""
    property bool inverse: false
    property real size: 30
    readonly property color ink: root.inverse ? KitPalette.onBrand : RecordPalette.accent(MTokens.dark)

    implicitWidth: root.size
    implicitHeight: root.size
    radius: 0.3 * root.size
    color: MTokens.at(root.ink, root.inverse ? 0.16 : 0.08)
    border.width: 1
    border.color: MTokens.at(root.ink, root.inverse ? 0.30 : 0.16)

    Text {
        anchors.centerIn: parent
        text: root.initial.length > 0 ? root.initial : Glyphs.flask
        textFormat: Text.PlainText
        font.family: root.initial.length > 0 ? "Inter" : Glyphs.family
        font.pixelSize: Math.round(root.initial.length > 0 ? 0.36 * root.size : 0.5 * root.size)
        font.weight: Font.Medium
        color: root.ink
    }
}
