// The assistant's bright card on the classic home: three ready questions
// and the most recent conversations; and the conversation the stats band's
// assistant card names.
#pragma once

#include "ai/chat/chat_api.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace zivazivu {

class AppLocalizations;

// The chips, in order, in the current language.
QStringList assistantSuggestions(const AppLocalizations& t);
// "updated_at", else "created_at".
QDateTime conversationActivity(const chat::Conversation& conversation);
// Newest activity first: three in the large form, two in the regular one.
std::vector<chat::Conversation> recentConversations(std::vector<chat::Conversation> conversations,
                                                    bool large);
// The latest activity; of equal times the later in the list.
std::optional<chat::Conversation>
latestConversation(const std::vector<chat::Conversation>& conversations);
// The trimmed title, or "Conversation" when it is blank.
QString conversationTitle(const AppLocalizations& t, const chat::Conversation& conversation);
// {suggestions, rows: [{title, when}]} for the card's QML; no rows while
// the conversations load.
QVariantMap
assistantHomeCardView(const AppLocalizations& t,
                      const std::optional<std::vector<chat::Conversation>>& conversations,
                      bool large, const QDateTime& now);

} // namespace zivazivu
