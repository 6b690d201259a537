// The correction sheet: where its selection starts, searches answered out
// of order, and a failed save that keeps the sheet usable.
#include "features/symptoms/normalization_sheet_state.h"

#include "core/network/http_failure.h"
#include "l10n/current_locale.h"
#include "support/manual_clock.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A null argument leaves the entry without any normalization, which is not the same as one with an
// empty code list. Other text must be a JSON object. The id 7 comes back in the save test.
SymptomEntry noteWith(const char* normalization) {
    SymptomEntry entry;
    entry.id = 7;
    entry.name = u"cap"_s;
    if (normalization)
        entry.normalization =
            SymptomNormalization::fromJson(boost::json::parse(normalization).as_object());
    return entry;
}

class NormalizationSheetTest : public ::testing::Test {
protected:
    NormalizationSheetTest() {
        CurrentLocale::set(QLocale(u"en"_s));
        clock.install();
        // Stands in for the server's search. Only "ce" waits, on the manual clock, so its answer
        // comes when a test advances the time by 2 s; other queries finish before search()
        // returns. The label repeats the query, which shows whose answer is on display.
        sheet.setSearch([this](QString query) -> QCoro::Task<std::vector<SymptomCodeOption>> {
            queries.append(query);
            if (query == u"ce")
                co_await Clock::instance().sleep(2s);
            co_return std::vector<SymptomCodeOption>{{u"R51"_s, u"Cefalee "_s + query}};
        });
    }

    // Gives an empty string when there are no options, since value(0) then yields an empty
    // variant.
    QString firstLabel() const {
        return sheet.options().value(0).toMap().value(u"label"_s).toString();
    }

    zivazivu::testing::ManualClock clock;
    NormalizationSheetState sheet;
    QStringList queries;
};

TEST_F(NormalizationSheetTest, TheSelectionStartsOnThePrimaryCodeElseTheFirstElseNone) {
    // R42 comes first in the list, yet the code marked primary wins.
    sheet.setEntry(QVariant::fromValue(noteWith(
        R"({"codes":[{"code":"R42","label":"a"},{"code":"R51","label":"b","is_primary":true}]})")));
    EXPECT_EQ(sheet.selectedCode(), u"R51"_s);
    EXPECT_TRUE(sheet.canSave());
    sheet.setEntry(QVariant::fromValue(noteWith(R"({"codes":[{"code":"R42","label":"a"}]})")));
    EXPECT_EQ(sheet.selectedCode(), u"R42"_s);
    sheet.setEntry(QVariant::fromValue(noteWith(nullptr)));
    EXPECT_TRUE(sheet.selectedCode().isEmpty());
    EXPECT_FALSE(sheet.canSave());
    // A code the entry never had is enough to allow saving.
    sheet.select(u"R05"_s);
    EXPECT_TRUE(sheet.canSave());
}

TEST_F(NormalizationSheetTest, AnAnswerOlderThanTheLatestSearchIsDropped) {
    // Setting an entry runs a search with an empty query, which is the first of the three queries
    // counted at the end.
    sheet.setEntry(QVariant::fromValue(noteWith(nullptr)));
    EXPECT_TRUE(sheet.loaded());
    sheet.search(u"ce"_s);
    sheet.search(u"cef"_s);
    EXPECT_EQ(firstLabel(), u"Cefalee cef"_s);
    // Wakes the older "ce" search, whose late answer must not replace the label of "cef".
    clock.advance(2s);
    EXPECT_EQ(firstLabel(), u"Cefalee cef"_s);
    EXPECT_EQ(queries, (QStringList{QString(), u"ce"_s, u"cef"_s}));
}

TEST_F(NormalizationSheetTest, AFailedSaveKeepsTheSelectionAndCanBeTriedAgain) {
    sheet.setEntry(QVariant::fromValue(noteWith(R"({"codes":[{"code":"R51","label":"b"}]})")));
    bool fail = true;
    std::vector<std::pair<qint64, QString>> sent;
    // Captures by reference, so changing fail between the two saves changes the outcome. The
    // handler never waits, which is why the results can be checked straight after save().
    sheet.setCorrect([&](qint64 id, QString code) -> QCoro::Task<SymptomEntry> {
        sent.emplace_back(id, code);
        if (fail)
            throw HttpFailure(HttpFailure::Kind::ConnectionError, u"refused"_s);
        co_return noteWith(R"({"source":"user","codes":[{"code":"R51","label":"b"}]})");
    });
    QSignalSpy saved(&sheet, &NormalizationSheetState::saved);
    sheet.save();
    EXPECT_EQ(sheet.error(), u"The correction wasn't saved. Try again."_s);
    EXPECT_FALSE(sheet.saving());
    EXPECT_EQ(sheet.selectedCode(), u"R51"_s);
    EXPECT_EQ(saved.size(), 0);
    fail = false;
    sheet.save();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0][0].value<SymptomEntry>().normalization->source, u"user"_s);
    // The same id and code went out twice: the second try needed no new selection.
    EXPECT_EQ(sent, (std::vector<std::pair<qint64, QString>>{{7, u"R51"_s}, {7, u"R51"_s}}));
}

} // namespace
