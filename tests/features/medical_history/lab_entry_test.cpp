// The hand entry of lab results: how it reads numbers, which rows it sends
// and which stop it, and the one request it makes.
#include "features/medical_history/created_labs.h"
#include "features/medical_history/lab_entry_form.h"
#include "features/medical_history/lab_entry_rules.h"

#include "l10n/t.h"
#include "services/app_server_fixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// Either a comma or a point may separate the decimals, and spaces around the number are ignored,
// so " 12 " reads as 12. Exponents are refused whatever their size: 1e3 is finite and still gives
// nullopt, just as 1e999 does. A second separator, hex notation and the words for NaN and infinity
// give nullopt too, so a caller gets either a plain finite number or nothing.
TEST(LabEntryNumbers, OnlyFiniteDecimalsAreNumbers) {
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"5,4", 5.4},
        {"5.4", 5.4},
        {" 12 ", 12.0},
        {"-0,5", -0.5},
        {".5", 0.5},
        {"4.", 4.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"9x", std::nullopt},
        {"NaN", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"1e999", std::nullopt},
        {"1e3", std::nullopt},
        {"1,2,3", std::nullopt},
        {"0x1A", std::nullopt},
    };
    // Comparing optionals keeps an unreadable text apart from a readable zero: nullopt does not
    // equal 0.0.
    for (const auto& c : cases)
        EXPECT_EQ(readLabNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

LabEntryRow row(const char* marker, const char* value, const char* refMin = "",
                const char* refMax = "", const char* unit = "") {
    // The unit comes before the two bounds here, while the helper takes it last, because more of
    // the cases give bounds than a unit. Keep both orders in mind when adding an argument: all
    // five are plain strings, so a swap still compiles.
    return {QString::fromUtf8(marker), QString::fromUtf8(value),  QString::fromUtf8(unit),
            QString::fromUtf8(refMin), QString::fromUtf8(refMax), std::nullopt};
}

// One bad row throws away the drafts of the good rows, so a save is all or nothing. The checks
// have an order: "-5" without a marker is reported as negative, while "92" without one is reported
// as incomplete. An exponent makes a value unreadable before its sign is looked at. The typed
// minus U+2212 counts as a minus, zero is allowed, and the upper limit is exclusive: 999999999
// passes and 1000000000 does not.
TEST(LabEntryRows, BlankRowsAreSkippedAndHalfRowsStopTheSave) {
    using Result = std::variant<std::vector<LabResultDraft>, LabEntryError>;
    const QDate day(2024, 3, 3);
    const struct {
        const char* name;
        std::vector<LabEntryRow> rows;
        // Empty means that the rows must be accepted; only then is the number of drafts compared.
        std::optional<LabEntryError> error;
        std::size_t drafts;
    } cases[] = {
        {"one blank row", {row("", "")}, LabEntryError::nothingFilled, 0},
        {"a blank row between two",
         {row("Glicemie", "92"), row(" ", " "), row("TSH", "2,5")},
         std::nullopt,
         2},
        {"an unreadable value", {row("Glicemie", "9x")}, LabEntryError::unreadableValue, 0},
        {"a value written with an exponent",
         {row("Hemoglobină", "\u22121e308")},
         LabEntryError::unreadableValue,
         0},
        {"a negative value", {row("Hemoglobină", "-5")}, LabEntryError::negativeValue, 0},
        {"a negative value with a typed minus",
         {row("Hemoglobină", "\u22125")},
         LabEntryError::negativeValue,
         0},
        {"a negative value without marker", {row("", "-5")}, LabEntryError::negativeValue, 0},
        {"zero", {row("CRP", "0")}, std::nullopt, 1},
        {"a billion", {row("Trombocite", "1000000000")}, LabEntryError::tooLargeValue, 0},
        {"just under a billion", {row("Trombocite", "999999999")}, std::nullopt, 1},
        {"an impossible value after a good row",
         {row("TSH", "2,5"), row("K", "-4")},
         LabEntryError::negativeValue,
         0},
        {"a value without marker", {row("", "92")}, LabEntryError::needsMarkerAndValue, 0},
        {"equal bounds", {row("K", "4,5", "4,5", "4.5")}, std::nullopt, 1},
        {"reversed bounds", {row("K", "4", "5", "4")}, LabEntryError::reversedRange, 0},
    };
    for (const auto& c : cases) {
        const Result result = labDraftsFrom(c.rows, day);
        if (c.error) {
            // The alternative is asserted first because std::get throws on the wrong one, which
            // would hide the name of the failing case.
            ASSERT_TRUE(std::holds_alternative<LabEntryError>(result)) << c.name;
            EXPECT_EQ(std::get<LabEntryError>(result), *c.error) << c.name;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::vector<LabResultDraft>>(result)) << c.name;
            EXPECT_EQ(std::get<std::vector<LabResultDraft>>(result).size(), c.drafts) << c.name;
        }
    }
}

// A bound is optional, so "abc" is dropped and its key is missing from the JSON, whereas an
// unreadable value would stop the save. The value 92 lies above the bound of 10 and is still
// accepted: being out of range is a finding, not an entry error. Marker and unit lose their outer
// spaces. Boost.JSON writes doubles with an exponent, hence 9.2E1 for 92.
TEST(LabEntryRows, AnUnreadableBoundIsLeftOut) {
    const auto result =
        labDraftsFrom({row(" Glicemie ", "92", "abc", "10", " mg/dL ")}, QDate(2024, 3, 3));
    const auto& drafts = std::get<std::vector<LabResultDraft>>(result);
    ASSERT_EQ(drafts.size(), 1u);
    EXPECT_EQ(boost::json::serialize(drafts[0].toJson()),
              R"({"marker":"Glicemie","value":9.2E1,"unit":"mg/dL","ref_high":1E1,)"
              R"("measured_at":"2024-03-03"})");
}

// A new form already has one row, so index 0 can be filled at once, while index 1 needs addRow
// first. The form is a member of the derived class, so it is built after the server fixture's base
// part and destroyed before it.
class LabEntryFormTest : public zivazivu::testing::AppServerTest {
protected:
    // Writing the marker drops a code chosen earlier for that row, so call choose() after fill(),
    // not before.
    void fill(int index, const char* marker, const char* value) {
        form.setField(index, u"marker"_s, QString::fromUtf8(marker));
        form.setField(index, u"value"_s, QString::fromUtf8(value));
    }

    LabEntryForm form;
};

TEST_F(LabEntryFormTest, SavesEveryFilledRowInOneRequestAndHandsBackWhatWasCreated) {
    form.setDay(QDate(2024, 3, 3));
    fill(0, "hemoglobina", "13,5");
    // The spy starts after the first fill and sees the marker edit as well as the choice, so a
    // count of one shows that setField does not emit rowFilled.
    QSignalSpy filled(&form, &LabEntryForm::rowFilled);
    form.setField(0, u"marker"_s, u"hb"_s);
    const QVariantList suggestions = form.suggestions(0);
    ASSERT_FALSE(suggestions.isEmpty());
    form.choose(0, 0);
    ASSERT_EQ(filled.size(), 1);
    // Row 1 stays blank on purpose: the save has to pass over a gap between two filled rows.
    form.addRow();
    form.addRow();
    fill(2, "Feritină", "45");
    form.setField(2, u"unit"_s, u"ng/mL"_s);
    // The answer holds one result although two rows are sent, so the size checked at the end
    // proves that the created labs come from the server's answer and not from the form's rows.
    answer("POST", u"/labs/batch"_s,
           R"([{"id": 41, "marker": "Hemoglobină", "code": "hb", "value": 13.5, "unit": "g/dL",
                "measured_at": "2024-03-03", "created_at": "2024-03-03T10:00:00"}])",
           201);
    // save() returns while the request is still running, so the spy has to exist before the call,
    // and wait() runs the event loop until the answer arrives.
    QSignalSpy saved(&form, &LabEntryForm::saved);
    form.save();
    EXPECT_TRUE(form.saving());
    ASSERT_TRUE(saved.wait(5000));
    EXPECT_FALSE(form.saving());
    EXPECT_EQ(form.error(), QString());
    const QByteArray body = last().body;
    // The first marker's name comes from the catalogue, so the check stops at its opening quote.
    // The last item was typed by hand and goes from marker straight to value and unit, with no
    // code between them.
    EXPECT_TRUE(body.startsWith(R"({"items":[{"marker":")")) << body.toStdString();
    EXPECT_TRUE(body.contains(R"("value":1.35E1,)")) << body.toStdString();
    EXPECT_TRUE(body.endsWith(R"({"marker":"Feritină","value":4.5E1,"unit":"ng/mL",)"
                              R"("measured_at":"2024-03-03"}]})"))
        << body.toStdString();
    const auto created = saved[0][0].value<CreatedLabs>();
    ASSERT_EQ(created.results.size(), 1u);
    EXPECT_EQ(created.results[0].id, 41);
}

TEST_F(LabEntryFormTest, AChosenMarkerFillsAnEmptyUnitAndEditingItDropsTheCode) {
    form.setDay(QDate(2024, 3, 3));
    form.setField(0, u"marker"_s, u"hb"_s);
    form.choose(0, 0);
    const LabEntryRow chosen = form.rowValues()[0];
    ASSERT_TRUE(chosen.code);
    EXPECT_FALSE(chosen.unit.isEmpty()) << "the catalogue's unit fills the empty field";

    // The unit typed here must survive the second choice, since choosing a marker only fills a
    // unit that is empty.
    form.setField(0, u"unit"_s, u"g/L"_s);
    form.setField(0, u"marker"_s, u"hb"_s);
    form.choose(0, 0);
    EXPECT_EQ(form.rowValues()[0].unit, u"g/L"_s) << "a typed unit stays";
    // The code belongs to the exact name that was chosen. If it outlived an edit, the row would
    // show one marker and send the code of another.
    form.setField(0, u"marker"_s, form.rowValues()[0].marker + u"a"_s);
    EXPECT_FALSE(form.rowValues()[0].code) << "one more letter and no code is sent";

    // searchLabMarkers answers a blank query with the whole catalogue, but the form must offer
    // nothing for a blank marker.
    form.setField(0, u"marker"_s, u" "_s);
    EXPECT_TRUE(form.suggestions(0).isEmpty()) << "a blank marker suggests nothing";
}

TEST_F(LabEntryFormTest, ARefusedSaveSaysSoAndKeepsTheRows) {
    fill(0, "Glicemie", "92");
    answer("POST", u"/labs/batch"_s, R"({"detail": "invalid"})", 422);
    form.save();
    // A refused save is awaited through saving(), as the test has no success signal to wait for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.saving(); }, 5000));
    EXPECT_EQ(form.error(), T()->lesNuSAPututSalva());
    EXPECT_EQ(form.rowValues()[0].marker, u"Glicemie"_s);

    // The status is a success this time, so the failure has to come from reading the body. The
    // second save reuses the rows kept from the first and needs no new fill.
    answer("POST", u"/labs/batch"_s, R"({"not": "a list"})", 201);
    form.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.saving(); }, 5000));
    EXPECT_EQ(form.error(), T()->lesNuSAPututSalva()) << "an answer that is no list";
}

TEST_F(LabEntryFormTest, NothingIsSentWhileARowIsIncomplete) {
    // Comparing with an earlier count, not with zero, keeps the check independent of requests made
    // before this point.
    const std::size_t before = server.requests().size();
    form.save();
    EXPECT_EQ(form.error(), T()->lesAdaugaCelPutinUnMarker());
    fill(0, "Glicemie", "");
    form.save();
    EXPECT_EQ(form.error(), T()->lesFiecareRandAreNevoieDe());
    EXPECT_EQ(server.requests().size(), before);
}

// The row says what is wrong with its value as it is typed, and the save
// says it again and sends nothing.
TEST_F(LabEntryFormTest, AnImpossibleValueIsToldAtItsRowAndNothingIsSent) {
    const struct {
        const char* value;
        QString message;
    } cases[] = {
        {"NaN", T()->seLabValueNotANumber()},
        {"-5", T()->seLabValueNegative()},
        {"1e308", T()->seLabValueNotANumber()},
        {"2000000000", T()->seLabValueTooLarge()},
        {"13,5", QString()},
    };
    // The second row stays valid throughout, which shows that the message belongs to one row and
    // that one bad row also holds back a good one.
    form.addRow();
    fill(1, "TSH", "2,5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        fill(0, "Hemoglobină", c.value);
        EXPECT_EQ(form.rows()->at(0).value(u"valueError"_s).toString(), c.message);
        EXPECT_EQ(form.rows()->at(1).value(u"valueError"_s).toString(), QString());
        // An empty message marks the acceptable value; saving it would send a request, so the loop
        // stops short of that.
        if (c.message.isEmpty())
            continue;
        const std::size_t before = server.requests().size();
        form.save();
        EXPECT_EQ(form.error(), c.message);
        EXPECT_FALSE(form.saving());
        EXPECT_EQ(server.requests().size(), before);
    }
}

// Removing the sole row is ignored without an error. With two rows the same call works, so the
// form never drops below one row here.
TEST_F(LabEntryFormTest, TheOnlyRowCannotBeRemoved) {
    form.removeRow(0);
    EXPECT_EQ(form.rows()->rowCount(), 1);
    form.addRow();
    form.removeRow(0);
    EXPECT_EQ(form.rows()->rowCount(), 1);
}

TEST_F(LabEntryFormTest, EachRowShowsWhatItWillSaveAndKeepsItsKey) {
    fill(0, "Glicemie", "92");
    form.setField(0, u"marker"_s, u"hb"_s);
    form.choose(0, 0);
    const QVariant firstKey = form.rows()->at(0).value(u"key"_s);
    form.addRow();
    fill(1, "TSH", "2,5");
    form.setField(1, u"refMax"_s, u"4"_s);
    ASSERT_EQ(form.rows()->rowCount(), 2);
    const LabEntryRow chosen = form.rowValues()[0];
    // The list model and rowValues() are two ways to read the same rows. Comparing them shows that
    // the screen and the save agree after a choice has rewritten marker and unit.
    EXPECT_EQ(form.rows()->at(0).value(u"marker"_s), chosen.marker);
    EXPECT_EQ(form.rows()->at(0).value(u"unit"_s), chosen.unit) << "the catalogue's unit shows";
    EXPECT_EQ(form.rows()->at(0).value(u"key"_s), firstKey) << "adding a row keeps the first";

    // The removal has to arrive as rowsRemoved. A model reset would make a Qt view rebuild its
    // delegates and lose the state of the rows that stay.
    QSignalSpy removed(form.rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(form.rows(), &QAbstractItemModel::modelReset);
    form.removeRow(0);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(reset.size(), 0);
    ASSERT_EQ(form.rows()->rowCount(), 1);
    EXPECT_EQ(form.rows()->at(0).value(u"marker"_s), u"TSH"_s);
    EXPECT_EQ(form.rows()->at(0).value(u"value"_s), u"2,5"_s);
    EXPECT_EQ(form.rows()->at(0).value(u"refMax"_s), u"4"_s);
}

} // namespace
