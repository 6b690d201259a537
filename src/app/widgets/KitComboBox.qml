pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A choice among a few options, in the look of the kit's fields: a rounded
// muted box with the choice and a chevron, and a list of the options below
// it. The options' texts are shown as plain text.
ComboBox {
    id: root

    implicitHeight: 40
    leftPadding: 12
    rightPadding: 34
    font: MText.body

    delegate: ItemDelegate {
        id: option

        required property var model
        required property var modelData
        required property int index

        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: root.highlightedIndex === option.index
        contentItem: Text {
            text: {
                if (!root.textRole)
                    return option.modelData;
                return Array.isArray(root.model) ? option.modelData[root.textRole] : option.model[root.textRole];
            }
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.body
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: option.highlighted || option.hovered ? MTokens.hoverTint : "transparent"
        }
    }

    indicator: Text {
        x: root.mirrored ? 12 : root.width - width - 12
        y: (root.height - height) / 2
        text: Glyphs.chevronDown
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: 16
        color: MTokens.textSecondary
    }

    contentItem: Text {
        text: root.displayText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: MTokens.textPrimary
        font: root.font
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 12
        color: MTokens.surfaceMuted
        border.width: root.visualFocus ? 2 : 0
        border.color: MTokens.accent
    }

    popup: Popup {
        y: root.height + 4
        width: root.width
        implicitHeight: Math.min(contentItem.implicitHeight + 12, 320)
        padding: 6

        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: 12
            color: MTokens.surface
            border.width: 1
            border.color: MTokens.hairline
        }
    }
}
