import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Features.Sleep
import Zivazivu.Theme
import Zivazivu.Widgets

// Last night's length, its times and its stages.
HeroCard {
    id: root

    required property var night

    title: L10n.t.hdLastNight
    trailing: root.night.subtitle ?? ""

    ColumnLayout {
        width: parent.width
        spacing: 10

        Text {
            visible: !root.night.hasNight
            text: L10n.t.hdNoData
            textFormat: Text.PlainText
            color: MTokens.onInverse
            font: MText.adjust(MText.small, 13, 400)
        }

        BigValue {
            visible: root.night.hasNight
            value: root.night.duration ?? ""
            unit: L10n.t.hdInSleep
            darkSurface: true
            size: 30
        }

        StageBar {
            Layout.fillWidth: true
            visible: root.night.hasNight && total >= 1
            minutes: root.night.stages ?? ({})
        }

        StageLegend {
            Layout.fillWidth: true
            visible: root.night.hasNight
            minutes: root.night.stages ?? ({})
        }
    }
}
