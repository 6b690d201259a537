/*
 * Checks the short texts made from a proposal: its subtitle, its numbers, its question and its
 * confirmation. Proposals are built from a kind and a JSON payload and passed with a language's
 * texts and tag to the formatting functions, whose result is compared with the exact line
 * expected. A subtitle joins its parts with a middle dot and is absent when no part can be shown.
 * Medicine doses are also compared with doseFigure, which ties the two spellings together.
 */
#include "ai/chat/proposal_text.h"
#include "l10n/app_localizations.h"
#include "l10n/t.h"
#include "models/medication_entry.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace zivazivu {
namespace {

// Id and title are the same for each proposal, so results differ only by kind, payload and status.
// A payload that is not a JSON object throws here.
ChatProposal proposal(const char* kind, const char* payload, const char* status = "proposed") {
    ChatProposal value;
    value.id = 9;
    value.kind = QString::fromUtf8(kind);
    value.title = QStringLiteral("Titlu");
    value.payload = boost::json::parse(payload).as_object();
    value.status = QString::fromUtf8(status);
    return value;
}

// Fixed to Romanian, hence the decimal commas and month names in the table.
std::optional<QString> subtitle(const char* kind, const char* payload) {
    return proposalSubtitle(proposal(kind, payload),
                            *localizationsFor(QLocale(QStringLiteral("ro"))),
                            QStringLiteral("ro_RO"));
}

struct SubtitleCase {
    const char* kind;
    const char* payload;
    std::optional<const char*> line;
};

class ProposalSubtitle : public ::testing::TestWithParam<SubtitleCase> {};

TEST_P(ProposalSubtitle, SummarisesTheValues) {
    const std::optional<QString> line = subtitle(GetParam().kind, GetParam().payload);
    ASSERT_EQ(line.has_value(), GetParam().line.has_value()) << GetParam().payload;
    if (line) {
        EXPECT_EQ(*line, QString::fromUtf8(*GetParam().line)) << GetParam().payload;
    }
}

// Parts that cannot be shown are skipped: bp_sys without bp_dia gives no pressure, so 130 with a
// temperature of 37.26 leaves "37,3 °C", and 130 alone leaves nothing. A null note and a start
// time that is no date drop out in the same way. The prefix Cases keeps this suite's name apart
// from the plain ProposalSubtitle tests below.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProposalSubtitle,
    ::testing::Values(
        SubtitleCase{
            "measurement",
            R"({"bp_sys":120,"bp_dia":80,"pulse":72.0,"spo2":97.5,"measured_at":"2026-12-14T08:05:00"})",
            "120/80 mmHg · 72 bpm · SpO₂ 97,5 % · 14 dec. · 08:05"},
        SubtitleCase{"measurement", R"({"bp_sys":130,"temperature":37.26})", "37,3 °C"},
        SubtitleCase{"measurement", R"({"bp_sys":130})", std::nullopt},
        SubtitleCase{"medication", R"({"dose_value":500,"frequency":"de 2 ori pe zi"})",
                     "500 · de 2 ori pe zi"},
        SubtitleCase{"medication", R"({"dose_value":500,"dose_unit":"mg","note":null})", "500 mg"},
        SubtitleCase{"symptom", R"({"severity":6,"note":"după masă"})",
                     "intensitate 6/10 · după masă"},
        SubtitleCase{"calendar_event", R"({"start_time":"mâine la 9"})", std::nullopt},
        SubtitleCase{"calendar_event", R"({"start_time":"2026-12-16T09:30:00Z"})",
                     "miercuri, 16 decembrie · 09:30"},
        SubtitleCase{"allergy", R"({"reaction":"urticarie","severity":"moderată"})",
                     "urticarie · moderată"},
        SubtitleCase{"immunization", R"({"date":"2026-10-02","dose_number":2})",
                     "2 octombrie 2026 · doza 2"}));

// Dates by each language's own pattern and doses in its figures.
TEST(ProposalSubtitle, WritesDatesAndDosesAsTheInterfacesLanguageDoes) {
    struct Case {
        const char* language;
        const char* kind;
        const char* payload;
        const char* line;
    };
    // Each element names Case, since a braced list in a range-for needs one deducible type. A dose
    // sent as text passes through unchanged, whatever the language.
    for (const Case& c : {
             Case{"de", "calendar_event", R"({"start_time":"2026-12-16T09:30:00"})",
                  "Mittwoch, 16. Dezember · 09:30"},
             Case{"de", "measurement", R"({"pulse":72,"measured_at":"2026-12-14T08:05:00"})",
                  "72 bpm · 14. Dez. · 08:05"},
             Case{"en", "immunization", R"({"date":"2026-10-02"})", "October 2, 2026"},
             Case{"ro", "medication", R"({"dose_value":0.25,"dose_unit":"mg"})", "0,25 mg"},
             Case{"de", "medication", R"({"dose_value":2.5,"dose_unit":"ml"})", "2,5 ml"},
             Case{"en", "medication", R"({"dose_value":"o jumătate"})", "o jumătate"},
         }) {
        SCOPED_TRACE(c.payload);
        const QString language = QString::fromLatin1(c.language);
        const std::optional<QString> line = proposalSubtitle(
            proposal(c.kind, c.payload), *localizationsFor(QLocale(language)), language);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(*line, QString::fromUtf8(c.line));
    }
}

// The unit is named as the medicine form names it, in the interface's
// language; one it does not know stays as it was sent.
TEST(ProposalSubtitle, NamesAMedicinesUnitAsTheMedicinesDo) {
    struct Case {
        const char* language;
        const char* payload;
        const char* line;
    };
    // Unit codes match in either case, as CP does, and the word follows the dose: 1 gives
    // Tablette, 2 gives Tabletten. A dose in words takes the singular, as in "eine halbe
    // Tablette". Markup in an unknown unit is kept character for character.
    for (const Case& c : {
             Case{"de", R"({"dose_value":1,"dose_unit":"cp"})", "1 Tablette"},
             Case{"de", R"({"dose_value":2,"dose_unit":"CP"})", "2 Tabletten"},
             Case{"de", R"({"dose_value":1000,"dose_unit":"ui"})", "1.000 I.E."},
             Case{"en", R"({"dose_value":3,"dose_unit":"pic","frequency":"de 2 ori pe zi"})",
                  "3 drops · de 2 ori pe zi"},
             Case{"ro", R"({"dose_value":1,"dose_unit":"cp"})", "1 comprimat"},
             Case{"de", R"({"dose_value":"eine halbe","dose_unit":"cp"})", "eine halbe Tablette"},
             Case{"en", R"({"dose_value":2,"dose_unit":"<b>puf</b>"})", "2 <b>puf</b>"},
             Case{"en", R"({"dose_value":"a few","dose_unit":"puffs"})", "a few puffs"},
         }) {
        SCOPED_TRACE(c.payload);
        const QString language = QString::fromLatin1(c.language);
        const std::optional<QString> line = proposalSubtitle(
            proposal("medication", c.payload), *localizationsFor(QLocale(language)), language);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(*line, QString::fromUtf8(c.line));
    }
}

// A proposed medicine's dose reads as the medicines write it once saved.
TEST(ProposalSubtitle, WritesADoseAsTheMedicinesDo) {
    struct Case {
        const char* tag;
        const char* dose;
        const char* figure;
    };
    const Case cases[] = {
        {"ro_RO", "1", "1"},        {"ro_RO", "1.5", "1,5"}, {"ro_RO", "0.25", "0,25"},
        {"ro_RO", "1000", "1.000"}, {"ro_RO", "2.0", "2"},   {"ro_RO", "0.0625", "0,0625"},
        {"en", "1", "1"},           {"en", "1.5", "1.5"},    {"en", "0.25", "0.25"},
        {"en", "1000", "1,000"},    {"en", "2.0", "2"},      {"en", "0.0625", "0.0625"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.dose);
        const QString tag = QString::fromLatin1(c.tag);
        // The dose goes in without quotes, so JSON reads 1000 as an integer and 2.0 as a
        // floating-point number, and both number kinds are covered.
        const std::string payload =
            std::string(R"({"dose_value":)") + c.dose + R"(,"dose_unit":"mg"})";
        const std::optional<QString> line = proposalSubtitle(
            proposal("medication", payload.c_str()), *localizationsFor(QLocale(tag)), tag);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(doseFigure(std::stod(c.dose), tag), QString::fromUtf8(c.figure));
        // Built from doseFigure rather than from the table, so the subtitle cannot drift from that
        // function unnoticed. For 0.0625 in Romanian both sides are "0,0625 mg".
        EXPECT_EQ(*line, doseFigure(std::stod(c.dose), tag) + QStringLiteral(" mg"));
    }
}

TEST(ProposalNumber, WholeNumbersLoseTheirDecimalsOthersKeepOneAsTheLanguageWritesIt) {
    // Parses the text as JSON first, so 36.0 arrives as a number and the quoted 120 as a string.
    const auto number = [](const char* json, const char* tag) {
        return proposalNumber(boost::json::parse(json), QString::fromLatin1(tag));
    };
    EXPECT_EQ(number("36.0", "ro_RO"), u"36");
    // Rounded to one decimal, where a dose keeps more: 37.26 becomes 37,3, but a dose of 0.0625
    // stays 0,0625.
    EXPECT_EQ(number("37.26", "ro_RO"), u"37,3");
    EXPECT_EQ(number("97.5", "ro_RO"), u"97,5");
    EXPECT_EQ(number("97.5", "en"), u"97.5");
    EXPECT_EQ(number("120", "en"), u"120");
    EXPECT_EQ(number("\"120\"", "en"), u"120");
}

TEST(ProposalActionLine, NamesTheConditionOnlyWhileTheLinkIsKept) {
    const auto t = localizationsFor(QLocale(QStringLiteral("en")));
    const ChatProposal symptom =
        proposal("symptom", R"({"condition_name":"Asthma","condition_id":4})");
    // The flag says whether the link is kept. With it set, an open proposal that has a condition
    // gets the question that names Asthma.
    EXPECT_EQ(proposalActionLine(symptom, true, *t), t->pcNotezSimptomulSiIlLeg(u"Asthma"_qs));
    EXPECT_EQ(proposalActionLine(symptom, false, *t), u"Log the symptom?");
    // Already accepted, and without a condition_id, so the flag alone does not bring the name
    // back.
    const ChatProposal decided = proposal("symptom", R"({"condition_name":"Asthma"})", "accepted");
    EXPECT_EQ(proposalActionLine(decided, true, *t), u"Log the symptom?");
    EXPECT_EQ(proposalActionLine(proposal("medication", R"({"action":"dose"})"), true, *t),
              u"Log the dose?");
    EXPECT_EQ(proposalConfirmation(proposal("medication", R"({"action":"dose"})"), *t),
              u"Dose logged");
}

} // namespace
} // namespace zivazivu
