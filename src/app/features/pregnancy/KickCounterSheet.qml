pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Features.Pregnancy
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The kick counter: a tap for each movement, the session's count and time,
// its save, and the past sessions.
ToolSheet {
    id: root

    function openFor(conditionId: int, logs: var): void {
        counter.begin(conditionId, logs);
        root.open();
    }

    title: L10n.t.pgKicks
    hint: L10n.t.pgKicksHint
    onClosed: counter.close()

    KickCounterState {
        id: counter
    }

    RoundGradientButton {
        anchors.horizontalCenter: parent.horizontalCenter
        colors: [PregnancyLook.pinkLight, PregnancyLook.pink]
        value: String(counter.count)
        label: L10n.t.pgKickTap
        interactive: !counter.saving
        onTapped: counter.kick()
    }

    Text {
        width: parent.width
        text: counter.countedLine
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: MTokens.textSecondary
        font: MText.adjust(MText.body, 13.5, 400)
    }

    MProgressBar {
        width: parent.width
        height: 6
        value: counter.progress
        color: PregnancyLook.pink
    }

    RecordPrimaryButton {
        width: parent.width
        expand: true
        label: L10n.t.pgKickSave
        actionable: counter.canSave
        busy: counter.saving
        onClicked: counter.save()
    }

    ToolHistory {
        width: parent.width
        visible: counter.items.length > 0
        title: L10n.t.pgHistory
        columns: [L10n.t.pgDuration]
        maxHeight: 200
        rows: counter.items
    }
}
