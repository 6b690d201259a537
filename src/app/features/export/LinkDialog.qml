import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A new doctor link: its QR code, its address to select, its validity, and
// "Copy and close".
ExportDialog {
    id: root

    property string url: ""
    property string validity: ""

    signal copyRequested(string url)

    title: L10n.t.esLinkulEGata

    ColumnLayout {
        width: root.bodyWidth
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 196
            implicitHeight: 196
            radius: 12
            color: KitPalette.onBrand

            QrView {
                objectName: "link-qr"
                anchors.centerIn: parent
                size: 180
                text: root.url
                color: KitPalette.qrInk
                backgroundColor: KitPalette.onBrand
            }
        }

        TextEdit {
            objectName: "link-url"
            Layout.fillWidth: true
            text: root.url
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: MTokens.textSecondary
            font: MText.small
        }

        Text {
            Layout.fillWidth: true
            text: root.validity
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.small
        }
    }

    footer: DialogButtonBox {
        background: Item {}
        AppButton {
            objectName: "link-copy"
            flat: true
            text: L10n.t.esCopiazaSiInchide
            onClicked: {
                root.copyRequested(root.url);
                root.close();
            }
        }
    }
}
