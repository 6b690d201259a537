import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// In place of the trend and list while fewer than two weigh-ins are known:
// what is missing, or that the history could not be loaded, with Retry.
WeighInCard {
    id: root

    required property WeighInPageState page
    readonly property bool failed: root.page.loadFailed
    readonly property color tone: root.failed ? WeighInColors.amber : WeighInColors.accent

    Row {
        width: parent.width
        spacing: 14

        Rectangle {
            id: tile

            width: 44
            height: 44
            radius: 14
            color: MTokens.at(root.tone, 0.12)

            Text {
                anchors.centerIn: parent
                // cloud off, show chart
                text: root.failed ? "\ue2c1" : "\ue6e1"
                textFormat: Text.PlainText
                color: root.tone
                font.family: "Material Icons"
                font.pixelSize: 24
            }
        }

        Column {
            width: parent.width - tile.width - 14
            spacing: 2

            Text {
                width: parent.width
                text: root.failed ? L10n.t.rlIstoriculNuSAPutut : L10n.t.rlEvolutiaGreutatii
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: root.wb.text
                font.pixelSize: 14
                font.bold: true
            }

            Text {
                width: parent.width
                text: root.failed ? L10n.t.rlVerificaConexiuneaSiIncearcaDin : root.page.entryCount === 0 ? L10n.t.rlSalveazaPrimaCantarireDupaA : L10n.t.rlMaiENevoieDeO
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: root.wb.textMuted
                font.pixelSize: 12
            }

            Item { width: 1; height: root.failed ? 12 : 0 }

            PressScale {
                id: retry

                objectName: "weighInRetry"
                visible: root.failed
                implicitWidth: retryText.implicitWidth + 28
                implicitHeight: retryText.implicitHeight + 18
                focusRadius: height / 2
                Accessible.role: Accessible.Button
                Accessible.name: L10n.t.retry
                onTapped: root.page.retry()

                Rectangle {
                    width: retry.implicitWidth
                    height: retry.implicitHeight
                    radius: height / 2
                    color: MTokens.at(WeighInColors.amber, 0.14)

                    Text {
                        id: retryText

                        anchors.centerIn: parent
                        text: L10n.t.retry
                        textFormat: Text.PlainText
                        color: WeighInColors.amber
                        font.pixelSize: 12
                        font.bold: true
                    }
                }
            }
        }
    }
}
