import QtQuick
import Zivazivu.L10n
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// The illustrated header of a health section; on a page that can go back it
// carries the round back button.
Item {
    id: root

    property int kind: SectionKind.MedicalHistory
    property bool compact: false
    property string title: L10n.t[SectionKinds.titleKey(root.kind)] ?? ""
    property string description: L10n.t[SectionKinds.descriptionKey(root.kind)] ?? ""
    property bool canPop: false
    readonly property color accent: SectionKinds.accent(root.kind)

    implicitWidth: 600
    Component.onCompleted: root.canPop = PageStack.canPop(root)
    implicitHeight: box.implicitHeight + 18

    GradientFill {
        anchors.fill: box
        radius: 28
        colors: MTokens.dark ? [MTokens.at(root.accent, 0.30), MTokens.at(root.accent, 0.10)] : [MTokens.at(root.accent, 0.22), MTokens.at(root.accent, 0.06)]
    }

    ColumnLayout {
        id: box

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        CircleBackButton {
            Layout.topMargin: 14
            Layout.leftMargin: 28
            visible: root.canPop
            size: 40
        }

        RowLayout {
            Layout.topMargin: root.canPop ? 0 : 22
            Layout.bottomMargin: 22
            Layout.leftMargin: 28
            Layout.rightMargin: 24
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.title
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font.family: "Inter"
                    font.pixelSize: 34
                    font.weight: Font.Medium
                    lineHeight: 1.15
                    wrapMode: Text.WordWrap
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.description
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font.family: "Inter"
                    font.pixelSize: 15
                    lineHeight: 1.35
                    wrapMode: Text.WordWrap
                }
            }

            Item {
                Layout.preferredWidth: root.compact ? 130 : 170
                Layout.preferredHeight: root.compact ? 130 : 170

                KitPicture {
                    anchors.centerIn: parent
                    name: SectionKinds.illustration(root.kind)
                    size: parent.width
                }
            }
        }
    }
}
