/*
 * Chooses and words the conversations the home page shows, keeping no state and taking the current
 * time from the caller. Both the card's rows and the single latest conversation are ranked by
 * conversationActivity(), so they agree on what counts as recent, except in how they settle equal
 * times. assistantHomeCardView() joins the suggestions and the rows into one map for QML.
 */
#include "features/home_stats/assistant_home_card.h"

#include "l10n/app_localizations.h"
#include "widgets/when_text.h"

#include <QVariantList>

#include <algorithm>

namespace zivazivu {

QStringList assistantSuggestions(const AppLocalizations& t) {
    return {t.ahcAnalizeazaSimptomeleMeleRecente(), t.ahcCeInseamnaTensiuneaMea(),
            t.hpRezumatPentruMedic()};
}

QDateTime conversationActivity(const chat::Conversation& conversation) {
    return conversation.updatedAt.value_or(conversation.createdAt);
}

std::vector<chat::Conversation> recentConversations(std::vector<chat::Conversation> conversations,
                                                    bool large) {
    // The sort is stable, so of equal times the earlier in the list comes first, unlike in
    // latestConversation(). It works on the by-value copy and leaves the caller's order alone.
    std::stable_sort(conversations.begin(), conversations.end(),
                     [](const chat::Conversation& a, const chat::Conversation& b) {
                         return conversationActivity(a) > conversationActivity(b);
                     });
    // The minimum keeps resize() from filling up a short list with blank conversations: one
    // conversation stays one row.
    conversations.resize(std::min<std::size_t>(conversations.size(), large ? 3 : 2));
    return conversations;
}

std::optional<chat::Conversation>
latestConversation(const std::vector<chat::Conversation>& conversations) {
    std::optional<chat::Conversation> latest;
    for (const chat::Conversation& conversation : conversations) {
        if (!latest || conversationActivity(conversation) >= conversationActivity(*latest))
            latest = conversation;
    }
    return latest;
}

QString conversationTitle(const AppLocalizations& t, const chat::Conversation& conversation) {
    const QString title = conversation.title.trimmed();
    return title.isEmpty() ? t.ahcConversatie() : title;
}

QVariantMap
assistantHomeCardView(const AppLocalizations& t,
                      const std::optional<std::vector<chat::Conversation>>& conversations,
                      bool large, const QDateTime& now) {
    QVariantList rows;
    // An absent list and an empty one both give empty rows; the map does not tell them apart.
    if (conversations) {
        for (const chat::Conversation& conversation : recentConversations(*conversations, large))
            rows.append(QVariantMap{
                {QStringLiteral("title"), conversationTitle(t, conversation)},
                {QStringLiteral("when"), relativeRo(conversationActivity(conversation), now)}});
    }
    return {{QStringLiteral("suggestions"), assistantSuggestions(t)},
            {QStringLiteral("rows"), rows}};
}

} // namespace zivazivu
