import QtQuick
import QtQuick.Controls
import Zivazivu.Ai

// The conversation list from the menu: opening one or starting a new one
// closes the sheet; a deletion leaves it open.
GlassSheet {
    id: root

    required property AiChatScreenState screen

    ConversationList {
        anchors.fill: parent
        conversations: root.screen.conversations
        currentId: root.screen.conversationId
        onStarted: {
            root.close();
            root.screen.newConversation();
        }
        onOpened: id => {
            root.close();
            root.screen.openConversation(id);
        }
        onDeleted: id => root.screen.deleteConversation(id)
    }
}
