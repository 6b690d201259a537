import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The kit's pill-shaped button. Without `actionable`, or as the disabled
// variant, it draws inactive and reports no clicks.
PressScale {
    id: root

    property string label: ""
    property int variant: KitButtonVariant.Primary
    property string icon: ""
    property bool actionable: true
    readonly property bool active: root.actionable && root.variant !== KitButtonVariant.Disabled
    readonly property color foreground: {
        if (root.variant === KitButtonVariant.Primary)
            return KitPalette.panel;
        if (root.variant === KitButtonVariant.Disabled || !root.actionable)
            return KitPalette.grey;
        return KitPalette.blue;
    }

    signal clicked

    implicitWidth: row.implicitWidth + 40
    implicitHeight: row.implicitHeight + 24
    onTapped: {
        if (root.active)
            root.clicked();
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: {
            switch (root.variant) {
            case KitButtonVariant.Primary:
                return root.actionable ? KitPalette.blue : MTokens.at(KitPalette.grey, 0.3);
            case KitButtonVariant.Disabled:
                return MTokens.surfaceMuted;
            default:
                return "transparent";
            }
        }
        border.width: root.variant === KitButtonVariant.Secondary ? 1.2 : 0
        border.color: root.foreground
        Behavior on color {
            ColorAnimation {
                duration: Motion.stateDuration
                easing.type: Easing.OutCubic
            }
        }

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                text: root.icon
                textFormat: Text.PlainText
                color: root.foreground
                font.family: Glyphs.family
                font.pixelSize: 16
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                textFormat: Text.PlainText
                color: root.foreground
                font: MText.adjust(MText.body, 0, 600)
            }
        }
    }
}
