pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Vitals
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The series with fewer than two points: the one value, "from the watch",
// or the link to add one by hand.
MCard {
    id: root

    required property var others

    signal add

    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 10

        CardTitle {
            Layout.fillWidth: true
            title: L10n.t.vsAlteMasuratori
        }

        Repeater {
            model: root.others

            delegate: ColumnLayout {
                id: row

                required property var modelData
                required property int index

                Layout.fillWidth: true
                spacing: 10

                Rectangle {
                    Layout.fillWidth: true
                    visible: row.index > 0
                    implicitHeight: 0.5
                    color: MTokens.hairline
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    Text {
                        text: row.modelData.icon
                        textFormat: Text.PlainText
                        color: row.modelData.color
                        font.family: Glyphs.family
                        font.pixelSize: 16
                    }

                    Text {
                        Layout.fillWidth: true
                        text: row.modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MTokens.textPrimary
                        font: MText.adjust(MText.body, 14, 400)
                    }

                    Text {
                        visible: row.modelData.reading !== undefined || row.modelData.watchOnly
                        text: row.modelData.reading !== undefined ? row.modelData.reading : L10n.t.vsDePeCeas
                        textFormat: Text.PlainText
                        color: row.modelData.reading === undefined ? MTokens.textTertiary : row.modelData.warning !== "" ? VitalsColors.warning : MTokens.textSecondary
                        font: MText.adjust(MText.small, 12, 400)
                    }

                    AddLink {
                        visible: row.modelData.reading === undefined && !row.modelData.watchOnly
                        onClicked: root.add()
                    }
                }
            }
        }
    }
}
