pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Vitals
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The latest blood pressure with its class, and up to four earlier readings.
MCard {
    id: root

    required property var pressure

    signal add

    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 8

        CardTitle {
            Layout.fillWidth: true
            title: L10n.t.hdBloodPressure
            trailing: root.pressure.has ? root.pressure.when : ""
        }

        RowLayout {
            Layout.fillWidth: true
            visible: !root.pressure.has

            Text {
                Layout.fillWidth: true
                text: L10n.t.hdNoData
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.adjust(MText.small, 12, 400)
            }

            AddLink {
                onClicked: root.add()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: root.pressure.has

            BigValue {
                Layout.fillWidth: true
                value: root.pressure.has ? root.pressure.value : ""
                unit: "mmHg"
                size: 24
            }

            SourceChip {
                source: root.pressure.has ? root.pressure.source : ""
            }

            Tag {
                text: root.pressure.has ? root.pressure.classText : ""
                color: root.pressure.has ? root.pressure.classColor : MTokens.accent
            }
        }

        Repeater {
            model: root.pressure.has ? root.pressure.earlier : []

            delegate: RowLine {
                required property var modelData

                Layout.fillWidth: true
                name: modelData.name
                value: modelData.when
                icon: SourceKinds.glyph(modelData.source)
                topDivider: true
            }
        }
    }
}
