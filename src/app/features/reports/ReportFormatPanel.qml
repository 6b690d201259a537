pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Reports
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Step 3: the file format, side by side when there is room.
KitPanel {
    id: root

    required property ReportsPageState reports

    Column {
        id: column

        readonly property bool across: column.width >= 520

        width: parent.width
        spacing: 0

        ReportStepTitle {
            width: parent.width
            step: 3
            title: L10n.t.rpFormatul
        }

        Item {
            width: 1
            height: 4
        }

        Text {
            width: parent.width
            text: L10n.t.rpCumVreiSaPrimestiFisierul
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }

        Item {
            width: 1
            height: 12
        }

        Grid {
            id: options

            width: parent.width
            columns: column.across ? 3 : 1
            columnSpacing: 12
            rowSpacing: 8

            Repeater {
                id: optionRepeater

                model: root.reports.formatOptions

                delegate: ReportFormatOption {
                    required property var modelData

                    objectName: "report-format-" + modelData.format
                    width: column.across ? (options.width - 24) / 3 : options.width
                    height: column.across ? Math.max(implicitHeight, options.tallest) : implicitHeight
                    label: modelData.label
                    description: modelData.description
                    glyph: modelData.format === 0 ? Glyphs.fileText : modelData.format === 1 ? Glyphs.receipt : Glyphs.folder
                    selected: modelData.selected
                    onClicked: root.reports.chooseFormat(modelData.format)
                }
            }

            // The tallest option's own height, so that a row lines up.
            property real tallest: {
                let most = 0;
                for (let i = 0; i < optionRepeater.count; ++i) {
                    const option = optionRepeater.itemAt(i) as ReportFormatOption;
                    if (option)
                        most = Math.max(most, option.implicitHeight);
                }
                return most;
            }
        }
    }
}
