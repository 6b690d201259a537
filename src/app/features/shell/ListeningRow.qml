pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.L10n

// Shown in place of the field while recording: a red dot, the prompt and
// five level bars.
RowLayout {
    id: root

    property real level: 0

    implicitHeight: 64
    spacing: 0

    Rectangle {
        implicitWidth: 10
        implicitHeight: 10
        radius: 5
        color: KitPalette.danger
    }

    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        text: L10n.t.ccAscultApasaDinNouCand
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        color: MTokens.textPrimary
        font.family: "Inter"
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }

    Row {
        Layout.rightMargin: 6
        spacing: 0

        Repeater {
            model: 5

            delegate: Item {
                id: bar

                required property int index
                readonly property real weight: 0.6 + 0.1 * ((7 * bar.index) % 5)

                width: 3.5 + 3.6
                height: 28

                Rectangle {
                    anchors.centerIn: parent
                    width: 3.5
                    height: 8 + 20 * Math.max(0, Math.min(1, bar.weight * root.level))
                    radius: 2
                    color: Qt.tint(KitPalette.brandCyan, MTokens.at(KitPalette.brandViolet, bar.index / 4))

                    Behavior on height {
                        NumberAnimation {
                            duration: 120
                        }
                    }
                }
            }
        }
    }
}
