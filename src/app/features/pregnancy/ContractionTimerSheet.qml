import QtQuick
import Zivazivu.Features.Pregnancy
import Zivazivu.L10n
import Zivazivu.Theme

// The contraction timer: one tap when a contraction starts, one when it
// ends; the recent ones with their durations and intervals.
ToolSheet {
    id: root

    function openFor(conditionId: int, logs: var): void {
        timer.begin(conditionId, logs);
        root.open();
    }

    title: L10n.t.pgContractions
    hint: L10n.t.pgContractionsHint
    onClosed: timer.close()

    ContractionTimerState {
        id: timer
    }

    RoundGradientButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 150
        colors: timer.running ? [PregnancyLook.roseLight, PregnancyLook.rose] : [PregnancyLook.violetLight, PregnancyLook.violet]
        value: timer.elapsed
        valueSize: 34
        label: timer.running ? L10n.t.pgContractionStop : L10n.t.pgContractionStart
        onTapped: timer.toggle()
    }

    ToolHistory {
        width: parent.width
        visible: timer.items.length > 0
        title: L10n.t.pgContractionsRecent
        columns: [L10n.t.pgDuration, L10n.t.pgInterval]
        maxHeight: 220
        rows: timer.items
        onRetry: index => timer.retry(index)
    }

    Text {
        width: parent.width
        visible: timer.items.length === 0
        text: L10n.t.pgContractionsNone
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: MTokens.textSecondary
        font: MText.adjust(MText.body, 13.5, 400)
    }
}
