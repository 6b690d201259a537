import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.Shell

// The bar at the top of the page card: the way back from a page of another
// page, breadcrumb and subtitle, the home
// page's own actions, and the notifications, assistant and search icons.
// Its backdrop shows once the page below has been scrolled.
Item {
    id: root

    property var breadcrumb: []
    property string subtitle: ""
    property real scrolled: 0
    // The home page's actions: quick add and "Start the conversation".
    property bool homeActions: false
    property bool showsBack: false
    // What the quick-add popover blurs.
    property Item backdrop: null

    signal assistant
    signal back
    signal navigate(string route)

    implicitHeight: 56

    Rectangle {
        anchors.fill: parent
        color: MTokens.barFill
        opacity: root.scrolled > 0 ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 180
                easing.type: Easing.OutCubic
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 0.5
            color: MTokens.barHairline
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        // Clear of the window's own buttons at the bar's far end.
        anchors.rightMargin: 20 + (root.LayoutMirroring.enabled ? WindowStripInsets.left : WindowStripInsets.right)
        spacing: 0

        CircleBackButton {
            objectName: "topBarBack"
            visible: root.showsBack
            Layout.rightMargin: 12
            popsByDefault: false
            onTapped: root.back()
        }

        // The title takes the room it needs; the subtitle what is left,
        // cut short when it runs out; the spacer keeps the icons at the end.
        Breadcrumb {
            objectName: "topBarTitle"
            parts: root.breadcrumb
            Layout.preferredWidth: Math.ceil(implicitWidth) + 1
            Layout.minimumWidth: Layout.preferredWidth
        }

        Text {
            objectName: "topBarSubtitle"
            Layout.leftMargin: 12
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(implicitWidth) + 1
            Layout.maximumWidth: Layout.preferredWidth
            visible: root.subtitle !== ""
            text: root.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: MTokens.textMuted
            font.family: "Inter"
            font.pixelSize: 12
            font.letterSpacing: -0.05
        }

        // At least a gap before the actions, however short the subtitle is cut.
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 12
        }

        QuickAddButton {
            visible: root.homeActions
            Layout.rightMargin: 8
            backdrop: root.backdrop
            onNavigate: route => root.navigate(route)
        }

        Item {
            visible: root.homeActions
            implicitWidth: 8
        }

        KitScreenActionButton {
            visible: root.homeActions
            Layout.rightMargin: 12
            label: L10n.t.dsIncepeConversatia
            onTapped: root.navigate("/chat")
        }

        TopBarIcon {
            objectName: "topBarBell"
            icon: ShellGlyphs.bell
            tip: L10n.t.rmTitle
        }

        TopBarIcon {
            objectName: "topBarAssistant"
            Layout.leftMargin: 8
            icon: ShellGlyphs.chat
            tip: L10n.t.dsAsistent
            onTapped: root.assistant()
        }

        TopBarIcon {
            objectName: "topBarSearch"
            Layout.leftMargin: 8
            icon: ShellGlyphs.search
            tip: L10n.t.asCauta
        }
    }
}
