import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A pill chip used as filter, tag or counter. A tint takes precedence over
// the state; an unavailable pill shrinks on press but reports nothing. An
// unchosen pill lies on the theme's panel, so it takes the theme's ink.
PressScale {
    id: root

    property string label: ""
    property int pillState: KitPillState.Normal
    property bool dense: false
    property color tint: "transparent"
    readonly property bool tinted: root.tint.a > 0
    readonly property color textColor: {
        if (root.tinted)
            return root.tint;
        if (root.pillState === KitPillState.Selected)
            return KitPalette.panel;
        return root.pillState === KitPillState.Unavailable ? KitPalette.grey : MTokens.textSecondary;
    }

    signal clicked

    implicitWidth: text.implicitWidth + (root.dense ? 20 : 32)
    implicitHeight: text.implicitHeight + (root.dense ? 8 : 16)
    onTapped: {
        if (root.pillState !== KitPillState.Unavailable)
            root.clicked();
    }

    Rectangle {
        anchors.fill: parent
        radius: root.dense ? 8 : 16
        color: {
            if (root.tinted)
                return MTokens.at(root.tint, 0.12);
            return root.pillState === KitPillState.Selected ? KitPalette.blue : "transparent";
        }
        border.width: root.tinted || root.pillState === KitPillState.Selected ? 0 : 1
        border.color: root.pillState === KitPillState.Unavailable ? MTokens.at(KitPalette.grey, 0.4) : MTokens.hairline
        Behavior on color {
            ColorAnimation {
                duration: Motion.stateDuration
                easing.type: Easing.OutCubic
            }
        }

        Text {
            id: text

            anchors.centerIn: parent
            text: root.label
            textFormat: Text.PlainText
            color: root.textColor
            font: MText.adjust(root.dense ? MText.caption : MText.small, 0, root.tinted || root.pillState === KitPillState.Selected ? 600 : 400)
            Behavior on color {
                ColorAnimation {
                    duration: Motion.stateDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
