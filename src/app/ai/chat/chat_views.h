// What the chat's QML is given: one map per message, proposal, citation
// and conversation, with every text already in the current language.
#pragma once

#include "ai/chat/chat_api.h"
#include "ai/chat/chat_message.h"

#include <QVariantList>
#include <QVariantMap>

namespace zivazivu {

class AppLocalizations;

// {id, kind, title, open, accepted, later, conditionName, hasConditionId,
//  actionLine, actionLineUnlinked, subtitle, confirmation, outcome,
//  symptom: {name, lastNoted, options: [{value, label, tone}], result},
//  memory: {fact, questions: [{id, question}]}}
QVariantMap proposalView(const ChatProposal& proposal, const AppLocalizations& t,
                         const QString& localeTag);

// {label, title, organization, section, page, url}; url only when the
// launcher would open it.
QVariantMap citationView(const ChatCitation& citation, const AppLocalizations& t);

// {isUser, author, time, text, interrupted, streaming, media: [{isImage, label}],
//  citations, symptomCards, memoryCards, otherCards}
QVariantMap messageView(const ChatMessage& message, bool streaming, const AppLocalizations& t,
                        const QString& localeTag);

// {id, title, lastMessage}
QVariantMap conversationView(const chat::Conversation& conversation);

} // namespace zivazivu
