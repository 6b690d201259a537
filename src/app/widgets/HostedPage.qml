import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// A screen opened as a page of its own: the background token, and unless
// `bare` an application bar with the back button and the title. `closed`
// carries the value the page was closed with (`close`, or undefined from the
// back button). A screen with work the back button would lose says what to
// ask first in its `leaveQuestion`.
Page {
    id: root

    property bool bare: false
    // The hosted screen, when it is given as a component (pushHosted), and
    // what it made of it.
    property Component page: null
    // What held the keyboard when the page was pushed.
    property Item opener: null
    readonly property Item pageItem: pageLoader.item as Item
    default property alias body: holder.data

    signal closed(var result)

    function close(result: var) {
        root.closed(result);
        PageStack.maybePop(root);
    }

    function back(): void {
        const question = PageStack.leaveQuestion(root.pageItem);
        if (question === "")
            root.close(undefined);
        else
            leave.made().ask(question, "");
    }

    // The page on top takes the keyboard, so that its keys (Escape among
    // them) reach the screen it hosts.
    focus: true
    StackView.onActivated: root.forceActiveFocus()
    // The stack leaves the keyboard on the page below as a whole, so that the
    // next Tab would start again at the top of the window and its Escape
    // reach nothing: it goes back where it was.
    StackView.onRemoved: {
        if (root.opener !== null && root.opener.visible && root.opener.enabled)
            root.opener.forceActiveFocus();
    }

    background: Rectangle {
        color: MTokens.background
    }
    header: Item {
        visible: !root.bare
        implicitHeight: root.bare ? 0 : 56

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12

            CircleBackButton {
                visible: root.StackView.index > 0
                popsByDefault: false
                onTapped: root.back()
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.title
                color: MTokens.textPrimary
                font: MText.headline
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
    }

    Item {
        id: holder

        anchors.fill: parent

        Loader {
            id: pageLoader

            anchors.fill: parent
            focus: true
            sourceComponent: root.page
        }

        OnDemandPopup {
            id: leave

            parentItem: root
            popup: KitConfirmDialog {
                objectName: "page-leave-confirm"
                destructive: true
                onDecided: confirmed => {
                    if (confirmed)
                        root.close(undefined);
                }
            }
        }
    }
}
