pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme

// Where the user is: the parts joined by " › ", the last one strong. The
// parts are names and titles, so each is a plain text of its own.
Item {
    id: root

    property list<string> parts

    // The parts' unshortened widths: a layout that sets this item's width
    // from its implicit width would otherwise chase the shortened labels.
    // Summed again whenever a part comes, goes or changes its text, since a
    // new list of parts may leave the number of parts as it was.
    property real naturalWidth: 0

    function remeasure() {
        let sum = 0;
        for (let i = 0; i < repeater.count; ++i) {
            const part = repeater.itemAt(i);
            if (part)
                sum += part.naturalWidth;
        }
        root.naturalWidth = sum;
    }

    implicitWidth: root.naturalWidth
    implicitHeight: row.implicitHeight

    component Part: Row {
        id: part

        required property int index
        readonly property string name: root.parts[part.index] ?? ""
        readonly property bool last: part.index === root.parts.length - 1
        readonly property real naturalWidth: (separator.visible ? separator.implicitWidth : 0) + label.implicitWidth

        onNaturalWidthChanged: root.remeasure()

        Text {
            id: separator

            visible: part.index > 0
            text: "\u00A0\u00A0›\u00A0\u00A0"
            textFormat: Text.PlainText
            color: MTokens.textMuted
            font.family: "Inter"
            font.pixelSize: 14
            font.letterSpacing: -0.1
        }

        Text {
            id: label

            width: Math.min(label.implicitWidth, Math.max(0, root.width - part.x - (separator.visible ? separator.width : 0)))
            text: part.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: part.last ? MTokens.textPrimary : MTokens.textMuted
            font.family: "Inter"
            font.pixelSize: 14
            font.letterSpacing: -0.1
            font.weight: part.last ? Font.Bold : Font.Normal
        }
    }

    Row {
        id: row

        Repeater {
            id: repeater

            // By count, so that a page switch renames the parts in place
            // instead of making them anew.
            model: root.parts.length

            delegate: Part {}
            onItemAdded: root.remeasure()
            onItemRemoved: root.remeasure()
        }
    }
}
