/*
 * Checks how chat messages, citations, proposals and remembered facts become the string-keyed maps
 * and texts that a view reads, and what happens when a source is opened. Small helpers build the
 * inputs from JSON literals or field by field, the conversion functions take the catalogue as an
 * argument, and the results are read back by key. The opening test differs: it works through
 * process-wide state, the launcher's opener and the notice singleton, so it puts the opener back
 * within each case.
 */
#include "ai/chat/chat_views.h"
#include "ai/chat/citation_opener.h"
#include "ai/chat/memory_sheet_state.h"
#include "core/url_launcher.h"
#include "l10n/app_localizations.h"
#include "l10n/t.h"
#include "state/app_notice.h"

#include <boost/json/parse.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zivazivu {
namespace {

// A callable rather than a ready catalogue, so localizationsFor runs when a test asks for it and
// not during static initialization. Tests that use the catalogue over several statements keep the
// returned handle in a local.
const auto kEnglish = [] { return localizationsFor(QLocale(QStringLiteral("en"))); };

// Malformed JSON, or JSON whose top level is not an object, throws here, so a broken fixture fails
// its test instead of passing on an empty message.
ChatMessage message(const char* json) {
    return ChatMessage::fromJson(boost::json::parse(json).as_object());
}

// An entry without the key adds an empty string instead of being skipped. The result therefore has
// as many items as the list, in the same order, and its size can stand for the number of entries.
QStringList texts(const QVariantList& list, const char* key) {
    QStringList found;
    for (const QVariant& entry : list)
        found.append(entry.toMap().value(QString::fromUtf8(key)).toString());
    return found;
}

TEST(MessageView, SortsTheProposalsIntoTheirCards) {
    const QVariantMap view = messageView(message(R"({"role":"assistant","text":"Da.","proposals":[
        {"id":1,"kind":"symptom_update","payload":{"timing":"now"}},
        {"id":2,"kind":"symptom_update","payload":{"timing":"later"}},
        {"id":3,"kind":"memory_fact","payload":{"text":"Polen"}},
        {"id":4,"kind":"measurement","payload":{}},
        {"id":5,"kind":"allergy","payload":{}}]})"),
                                         false, *kEnglish(), QStringLiteral("en"));
    // Of the two symptom updates only id 1, timed "now", becomes a card. Id 2 is in no list at
    // all: the exact comparison of otherCards below would show it if it had fallen through to
    // there.
    EXPECT_EQ(view.value(u"symptomCards"_qs).toList().size(), 1) << "a later check-in waits";
    EXPECT_EQ(view.value(u"memoryCards"_qs).toList().size(), 1);
    EXPECT_EQ(texts(view.value(u"otherCards"_qs).toList(), "kind"),
              (QStringList{u"measurement"_qs, u"allergy"_qs}));
    EXPECT_EQ(view.value(u"author"_qs).toString(), u"AI Assistant");
}

TEST(MessageView, ShowsEachFileAsAPhotoOrAFile) {
    const auto t = kEnglish();
    const QVariantMap view = messageView(message(R"({"role":"user","text":"","media":[
        {"id":1,"mime":"image/png"},{"id":2,"mime":"IMAGE/JPEG"},{"id":3,"mime":"application/pdf"}]})"),
                                         false, *t, QStringLiteral("en"));
    // The type is matched without regard to case, so "IMAGE/JPEG" is labelled a photo just like
    // "image/png", while the PDF gets the file label. Comparing whole lists also pins the order of
    // the attachments.
    EXPECT_EQ(texts(view.value(u"media"_qs).toList(), "label"),
              (QStringList{t->acsPoza(), t->acsPoza(), t->dpFisier()}));
    EXPECT_TRUE(view.value(u"isUser"_qs).toBool());
    EXPECT_EQ(view.value(u"author"_qs).toString(), u"You");
}

// Who wrote each message is named in the interface's language.
TEST(MessageView, NamesTheAuthorsInTheInterfacesLanguage) {
    struct Case {
        const char* language;
        const char* user;
        const char* assistant;
    };
    for (const Case& c : {Case{"ro", "Tu", "Asistent AI"}, Case{"de", "Du", "KI-Assistent"},
                          Case{"en", "You", "AI Assistant"}}) {
        SCOPED_TRACE(c.language);
        const auto t = localizationsFor(QLocale(QString::fromLatin1(c.language)));
        const auto author = [&](const char* json) {
            return messageView(message(json), false, *t, QString::fromLatin1(c.language))
                .value(u"author"_qs)
                .toString();
        };
        EXPECT_EQ(author(R"({"role":"user","text":"Bună"})"), QString::fromUtf8(c.user));
        EXPECT_EQ(author(R"({"role":"assistant","text":"Da."})"), QString::fromUtf8(c.assistant));
    }
}

TEST(CitationView, OffersOnlyAnAddressTheLauncherAllows) {
    struct Case {
        const char* url;
        const char* offered;
    };
    const Case cases[] = {
        {"https://example.org/prospect.pdf", "https://example.org/prospect.pdf"},
        {"http://127.0.0.1:8470/sources/a", "http://127.0.0.1:8470/sources/a"},
        {"http://127.0.0.1:8080/sources/a", ""},
        {"https://localhost/sources/a", ""},
        {"https://10.1.2.3/sources/a", ""},
        {"https://trusted@elsewhere.example.org/a", ""},
        {"http://example.org/prospect.pdf", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        ChatCitation citation;
        citation.n = 3;
        citation.reference = QStringLiteral("Ghid");
        citation.url = QString::fromUtf8(c.url);
        EXPECT_EQ(citationView(citation, *kEnglish()).value(u"url"_qs).toString(),
                  QString::fromUtf8(c.offered))
            << c.url;
    }
}

TEST(CitationView, FallsBackToTheReferenceAndNamesThePage) {
    ChatCitation citation;
    citation.n = 3;
    citation.reference = QStringLiteral("Ghid de dozare");
    citation.page = 12;
    const QVariantMap view = citationView(citation, *kEnglish());
    // No title was set on the citation, so the reference takes its place.
    EXPECT_EQ(view.value(u"title"_qs).toString(), u"Ghid de dozare");
    EXPECT_EQ(view.value(u"page"_qs).toString(), kEnglish()->ccPaginaN(u"12"_qs));
    EXPECT_EQ(view.value(u"label"_qs).toString(), citation.label());
}

// "Open the source" opens it, or says why it cannot: an address that does
// not parse, or a desktop with nothing to open it.
TEST(CitationOpener, OpensTheSourceOrSaysThatItCannot) {
    // The two flags differ in the second row: the address is acceptable and reaches the opener,
    // which answers false, so handedOver is true while opened is false. In the last two rows the
    // opener would have said yes but is never asked.
    struct Case {
        const char* url;
        bool desktopOpens;
        bool opened;
        // Whether the address reached the desktop at all.
        bool handedOver;
    };
    const Case cases[] = {
        {"https://example.org/prospect.pdf", true, true, true},
        {"https://example.org/prospect.pdf", false, false, true},
        {"https://exa mple.org/", true, false, false},
        {"javascript:alert(1)", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        QList<QUrl> asked;
        // The opener holds references to this iteration's list and case, so it must not outlive
        // the iteration.
        UrlLauncher::setOpener([&](const QUrl& url) {
            asked.append(url);
            return c.desktopOpens;
        });
        // A new spy for each case starts its count at zero, although the notice object is shared
        // by them all. The count is read without running the event loop, so the notice has to be
        // raised before open returns.
        QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
        EXPECT_EQ(CitationOpener::open(QString::fromUtf8(c.url)), c.opened);
        // Cleared before the first ASSERT, which would leave the test at once and keep an opener
        // with dangling references installed.
        UrlLauncher::setOpener(nullptr);
        ASSERT_EQ(notices.count(), c.opened ? 0 : 1);
        if (!c.opened) {
            // The first argument of the recorded signal is the notice's text. Indexing is sound
            // because the ASSERT above has established that one signal arrived.
            EXPECT_EQ(notices[0][0].toString(), T()->ccNuSePoateDeschideSursa());
        }
        EXPECT_EQ(asked.size(), c.handedOver ? 1 : 0);
    }
}

// A null result leaves the proposal's result untouched, which is distinct from passing "{}", an
// empty object. The payload carries a name only if the caller writes one, so the title "Tuse" is
// what the view can fall back on.
ChatProposal checkIn(const char* payload, const char* status = "proposed",
                     const char* result = nullptr) {
    ChatProposal proposal;
    proposal.id = 7;
    proposal.kind = QStringLiteral("symptom_update");
    proposal.title = QStringLiteral("Tuse");
    proposal.payload = boost::json::parse(payload).as_object();
    proposal.status = QString::fromUtf8(status);
    if (result)
        proposal.result = boost::json::parse(result).as_object();
    return proposal;
}

TEST(SymptomUpdateView, OffersTheServersOptionsOrTheFourStandardOnes) {
    const auto t = kEnglish();
    const auto options = [&](const char* payload) {
        return proposalView(checkIn(payload), *t, QStringLiteral("en"))
            .value(u"symptom"_qs)
            .toMap()
            .value(u"options"_qs)
            .toList();
    };
    EXPECT_EQ(texts(options("{}"), "value"),
              (QStringList{u"better"_qs, u"same"_qs, u"worse"_qs, u"resolved"_qs}));
    EXPECT_EQ(texts(options("{}"), "label").back(), u"Gone");
    // The server's list replaces the standard one and keeps its own order: "worse" stays ahead of
    // "better".
    EXPECT_EQ(texts(options(R"({"options":["worse","better"]})"), "value"),
              (QStringList{u"worse"_qs, u"better"_qs}));
    EXPECT_EQ(texts(options(R"({"options":"worse"})"), "value").size(), 4)
        << "options that are no list are ignored";
    // A value outside the standard four is kept, serves as its own label and takes the neutral
    // tone.
    const QVariantList own = options(R"({"options":["drowsy"]})");
    EXPECT_EQ(texts(own, "label"), QStringList{u"drowsy"_qs});
    EXPECT_EQ(texts(own, "tone"), QStringList{u"neutral"_qs});
    EXPECT_EQ(texts(options(R"({"options":["better","worse"]})"), "tone"),
              (QStringList{u"good"_qs, u"bad"_qs}));
}

TEST(SymptomUpdateView, SaysWhatWasNoted) {
    const auto t = kEnglish();
    const auto result = [&](ChatProposal proposal) {
        return proposalView(proposal, *t, QStringLiteral("en"))
            .value(u"symptom"_qs)
            .toMap()
            .value(u"result"_qs)
            .toString();
    };
    EXPECT_EQ(result(checkIn("{}", "accepted", R"({"status":"worse"})")),
              t->sucNotat(t->sucMaiRau()));
    // Accepted with a result that has no status reads the same as dismissed: both say the check-in
    // was skipped.
    EXPECT_EQ(result(checkIn("{}", "accepted", R"({})")), t->sucSarit());
    EXPECT_EQ(result(checkIn("{}", "dismissed")), t->sucSarit());
    // A check-in timed "later" still gets a full view when converted directly. Only messageView
    // leaves it out of the message's cards.
    const QVariantMap later =
        proposalView(checkIn(R"({"timing":"later"})"), *t, QStringLiteral("en"))
            .value(u"symptom"_qs)
            .toMap();
    EXPECT_EQ(later.value(u"prompt"_qs).toString(), u"By the way, how is it now?");
    EXPECT_EQ(later.value(u"name"_qs).toString(), u"Tuse")
        << "the title stands in for a missing name";
}

TEST(MemoryFactDetails, JoinsTheValuesInTheirOrder) {
    MemoryFact fact = MemoryFact::fromJson(
        boost::json::parse(
            R"({"id":1,"text":"Alergie","details":{"substance":"Penicilină","reaction":"urticarie"}})")
            .as_object());
    // The order is that of the JSON text: sorted by key, "reaction" would come before "substance"
    // and the two values would swap.
    EXPECT_EQ(memoryDetailsText(fact), QString::fromUtf8("Penicilină · urticarie"));
    // A fact with no details at all gives an empty text, with no stray separator.
    fact.details.reset();
    EXPECT_EQ(memoryDetailsText(fact), u"");
}

} // namespace
} // namespace zivazivu
