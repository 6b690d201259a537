/*
 * Builds nested maps with plain functions that keep no state between calls. messageView sorts a
 * message's proposals into card lists and calls citationView and proposalView for the entries;
 * proposalView in turn fills the "symptom" and "memory" parts through symptomView and memoryView.
 * Both parts are built whatever the proposal's kind, so each must cope with a payload that has
 * none of its fields. Failures in reading a proposal's questions or condition id are caught here
 * and become an empty list or a false flag, so the rest of the card can still be built.
 */
#include "ai/chat/chat_views.h"

#include "ai/chat/proposal_text.h"
#include "core/url_launcher.h"
#include "l10n/app_localizations.h"
#include "models/json_fields.h"

#include <QUrl>

namespace zivazivu {
namespace {

// Green for a change for the better, red for the worse, blue otherwise.
QString optionTone(const QString& code) {
    if (code == u"better" || code == u"resolved")
        return QStringLiteral("good");
    return code == u"worse" ? QStringLiteral("bad") : QStringLiteral("neutral");
}

// A code with no translation falls through to the last return and is shown as it came. That
// matters because the codes can come from the payload or from the recorded result, not only from
// the four known here.
QString optionLabel(const QString& code, const AppLocalizations& t) {
    if (code == u"better")
        return t.sucMaiBine();
    if (code == u"same")
        return t.sucLaFel();
    if (code == u"worse")
        return t.sucMaiRau();
    if (code == u"resolved")
        return t.sucATrecut();
    return code;
}

QVariantMap symptomView(const ChatProposal& proposal, const AppLocalizations& t) {
    const json::Object& payload = proposal.payload;
    QStringList codes;
    // An array in the payload wins even when it is empty, and then the card has no options at all.
    // Only a missing value or one that is not an array falls back to the four standard codes.
    if (const json::Value* options = payload.if_contains("options");
        options && options->is_array()) {
        // An entry that is not a string is kept in its text form, not skipped, so the card offers
        // as many options as the array has entries, in the same order.
        for (const json::Value& option : options->as_array())
            codes.append(option.is_string() ? json::fromUtf8(option.as_string())
                                            : json::textForm(option));
    } else {
        codes = {QStringLiteral("better"), QStringLiteral("same"), QStringLiteral("worse"),
                 QStringLiteral("resolved")};
    }
    QVariantList options;
    for (const QString& code : codes) {
        // The value keeps the raw code while the label is for display, so the choice can be told
        // apart in any language.
        options.append(QVariantMap{{QStringLiteral("value"), code},
                                   {QStringLiteral("label"), optionLabel(code, t)},
                                   {QStringLiteral("tone"), optionTone(code)}});
    }
    // Stays unset unless the proposal was accepted and its result carries a status. An open
    // proposal therefore also gets the sucSarit text under "result", so a reader of the map should
    // look at "open" and "accepted" before showing it.
    std::optional<QString> answered;
    if (proposal.status == u"accepted" && proposal.result)
        answered = json::text(*proposal.result, "status");
    // Without a last date the map gets an empty string for "lastNoted", so the key is present
    // either way.
    const std::optional<QString> lastDate = json::text(payload, "last_date");
    return {
        {QStringLiteral("name"), json::text(payload, "name", proposal.title)},
        {QStringLiteral("prompt"), proposal.isLater() ? t.sucApropoCumEAcum() : t.sucCumEAcum()},
        {QStringLiteral("lastNoted"), lastDate ? t.sucNotatUltimaDataPe(*lastDate) : QString()},
        {QStringLiteral("options"), options},
        {QStringLiteral("result"),
         answered ? t.sucNotat(optionLabel(*answered, t)) : t.sucSarit()}};
}

QVariantMap memoryView(const ChatProposal& proposal, const AppLocalizations& t) {
    QVariantList questions;
    // The questions are read before the first append, so a throw from questions() leaves the list
    // empty, not half filled.
    try {
        for (const ClarifyingQuestion& question : proposal.questions()) {
            questions.append(QVariantMap{{QStringLiteral("id"), question.id},
                                         {QStringLiteral("question"), question.question}});
        }
    } catch (const std::exception&) {
        // Questions that do not read leave the fact to confirm on its own.
    }
    // Any status but "accepted" gives the mpcNuSARetinut outcome, an open proposal included, so
    // this text only has meaning once the fact has been decided. The fact itself falls back to the
    // proposal's title when the payload has no text.
    return {{QStringLiteral("fact"), json::text(proposal.payload, "text", proposal.title)},
            {QStringLiteral("questions"), questions},
            {QStringLiteral("outcome"),
             proposal.status == u"accepted" ? t.mpcRetinut() : t.mpcNuSARetinut()}};
}

// A condition id that cannot be read counts as no id. Without the catch, one malformed id would
// end proposalView by exception and take the whole message's map with it.
std::optional<qint64> safeConditionId(const ChatProposal& proposal) {
    try {
        return proposal.conditionId();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The listed kinds double as icon names; a kind outside the list, "memory_fact" for one, gets the
// "symptom" icon. A new kind needs an entry here only if it has an icon of its own.
QString kindIcon(const QString& kind) {
    if (kind == u"calendar_event" || kind == u"immunization" || kind == u"document" ||
        kind == u"measurement" || kind == u"medication" || kind == u"allergy")
        return kind;
    return QStringLiteral("symptom");
}

} // namespace

// Both wordings of the action line are worked out here, with the flag true and then false, so the
// choice between them can be made from the map alone. Optional texts that are absent become empty
// strings, so the map has the same keys for every proposal.
QVariantMap proposalView(const ChatProposal& proposal, const AppLocalizations& t,
                         const QString& localeTag) {
    const std::optional<QString> condition = proposal.conditionName();
    const std::optional<QString> subtitle = proposalSubtitle(proposal, t, localeTag);
    return {
        {QStringLiteral("id"), proposal.id},
        {QStringLiteral("kind"), proposal.kind},
        {QStringLiteral("icon"), kindIcon(proposal.kind)},
        {QStringLiteral("title"), proposal.title},
        {QStringLiteral("open"), proposal.isOpen()},
        {QStringLiteral("accepted"), proposal.status == u"accepted"},
        {QStringLiteral("later"), proposal.isLater()},
        {QStringLiteral("conditionName"), condition.value_or(QString())},
        {QStringLiteral("hasConditionId"), safeConditionId(proposal).has_value()},
        {QStringLiteral("actionLine"), proposalActionLine(proposal, true, t)},
        {QStringLiteral("actionLineUnlinked"), proposalActionLine(proposal, false, t)},
        {QStringLiteral("subtitle"), subtitle.value_or(QString())},
        {QStringLiteral("confirmation"), proposalConfirmation(proposal, t)},
        {QStringLiteral("outcome"), proposal.status == u"accepted" ? t.pcAdaugat() : t.pcRespins()},
        {QStringLiteral("symptom"), symptomView(proposal, t)},
        {QStringLiteral("memory"), memoryView(proposal, t)}};
}

// Strict parsing refuses a malformed address where the tolerant mode would try to repair it.
// CitationOpener parses the same way, so both judge an address alike. A refused address empties
// only "url"; the citation's other texts still show.
QVariantMap citationView(const ChatCitation& citation, const AppLocalizations& t) {
    const QUrl url(citation.url.value_or(QString()), QUrl::StrictMode);
    const bool opens =
        !citation.url.value_or(QString()).isEmpty() && url.isValid() && UrlLauncher::isAllowed(url);
    return {{QStringLiteral("label"), citation.label()},
            {QStringLiteral("title"), citation.title.value_or(citation.reference)},
            {QStringLiteral("organization"), citation.organization.value_or(QString())},
            {QStringLiteral("section"), citation.section.value_or(QString())},
            {QStringLiteral("page"),
             citation.page ? t.ccPaginaN(QString::number(*citation.page)) : QString()},
            {QStringLiteral("url"), opens ? url.toString() : QString()}};
}

QVariantMap messageView(const ChatMessage& message, bool streaming, const AppLocalizations& t,
                        const QString& localeTag) {
    QVariantList media;
    for (const UploadedMedia& item : message.media) {
        // The type is lowered first because MIME types ignore case: "Image/JPEG" counts as an
        // image, while "application/pdf" gets the file label.
        const bool image = item.mime.toLower().startsWith(u"image/");
        media.append(QVariantMap{{QStringLiteral("isImage"), image},
                                 {QStringLiteral("label"), image ? t.acsPoza() : t.dpFisier()}});
    }
    QVariantList citations;
    for (const ChatCitation& citation : message.citations)
        citations.append(citationView(citation, t));
    QVariantList symptoms;
    QVariantList memories;
    QVariantList others;
    // Each proposal lands in at most one list, and each list keeps the message's order. The
    // symptom test comes first, so a symptom update can never end up among the other cards.
    for (const ChatProposal& proposal : message.proposals) {
        if (proposal.isSymptomUpdate()) {
            // A symptom update put off for later is left out of the message altogether; it does
            // not move to another list.
            if (!proposal.isLater())
                symptoms.append(proposalView(proposal, t, localeTag));
        } else if (proposal.kind == u"memory_fact") {
            memories.append(proposalView(proposal, t, localeTag));
        } else {
            others.append(proposalView(proposal, t, localeTag));
        }
    }
    // A valid creation time is shown in the device's time zone, so 12:05 UTC reads 14:05 at UTC+2.
    // An invalid one gives an empty text.
    return {{QStringLiteral("kind"), QStringLiteral("message")},
            {QStringLiteral("isUser"), message.isUser()},
            {QStringLiteral("author"), message.isUser() ? t.acsAutorTu() : t.acsAutorAsistent()},
            {QStringLiteral("time"), message.createdAt.isValid()
                                         ? message.createdAt.toLocalTime().toString(u"HH:mm")
                                         : QString()},
            {QStringLiteral("text"), message.text},
            {QStringLiteral("interrupted"), message.interrupted},
            {QStringLiteral("streaming"), streaming},
            {QStringLiteral("media"), media},
            {QStringLiteral("citations"), citations},
            {QStringLiteral("symptomCards"), symptoms},
            {QStringLiteral("memoryCards"), memories},
            {QStringLiteral("otherCards"), others}};
}

QVariantMap conversationView(const chat::Conversation& conversation) {
    return {{QStringLiteral("id"), conversation.id},
            {QStringLiteral("title"), conversation.title},
            {QStringLiteral("lastMessage"), conversation.lastMessage.value_or(QString())}};
}

} // namespace zivazivu
