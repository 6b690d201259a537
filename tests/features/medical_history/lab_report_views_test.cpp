// Where a lab value sits on its range bar and how its row marks it.
#include "features/medical_history/lab_report_views.h"
#include "record_builders.h"

#include "features/medical_history/lab_reports.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "l10n/t.h"
#include "models/model_list.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

using namespace Qt::StringLiterals;

// Fixes everything but the value and its bounds. Tests that depend on grouping overwrite the code
// or marker afterwards.
LabResult ranged(double value, std::optional<double> low, std::optional<double> high) {
    LabResult r = lab(1, QStringLiteral("x"), value, at(2026, 1, 1));
    r.refLow = low;
    r.refHigh = high;
    return r;
}

TEST(LabRangeBar, PlacesTheValueAgainstItsBand) {
    const struct {
        const char* name;
        double value;
        std::optional<double> low, high;
        double a, b, t;
    } cases[] = {
        {"inside both bounds", 7, 4, 10, 0.25, 0.75, 0.5},
        {"above the upper bound", 12, 4, 10, 0.25, 0.75, 0.25 + 8.0 / 6 * 0.5},
        {"below a lone lower bound", 45, 50, std::nullopt, 0.25, 1, 0.175},
        {"under a lone upper bound", 150, std::nullopt, 200, 0, 0.75, 0.5625},
        {"far below, clamped", 30, 50, std::nullopt, 0.25, 1, 0.04},
        {"far above, clamped", 1000, 4, 10, 0.25, 0.75, 0.96},
        {"equal bounds take a span of 1", 5, 5, 5, 0.25, 0.75, 0.25},
        {"a lone lower bound of 0", 0.5, 0, std::nullopt, 0.25, 1, 0.25 + 0.5 * 0.75},
    };
    for (const auto& c : cases) {
        const std::optional<RangeBar> bar = labRangeBar(ranged(c.value, c.low, c.high));
        ASSERT_TRUE(bar) << c.name;
        EXPECT_DOUBLE_EQ(bar->a, c.a) << c.name;
        EXPECT_DOUBLE_EQ(bar->b, c.b) << c.name;
        // The place is the result of several roundings, so it gets a tolerance, while the band's
        // ends are values a double holds exactly.
        EXPECT_NEAR(bar->t, c.t, 1e-12) << c.name;
    }
    // Without any bound there is nothing to place the value against, so no bar is returned.
    EXPECT_FALSE(labRangeBar(ranged(5, std::nullopt, std::nullopt)));
}

// Both bounds belong to the range: 10 on 4 to 10 has no mark and is not outside. The mark carries
// its own trailing space.
TEST(LabValueRow, MarksTheSideAValueLeftItsRangeBy) {
    const struct {
        const char* name;
        LabResult result;
        const char16_t* mark;
        bool outside;
    } cases[] = {
        {"above", ranged(12, 4, 10), u"▲ ", true},
        {"below", ranged(45, 50, std::nullopt), u"▼ ", true},
        {"on a bound", ranged(10, 4, 10), u"", false},
        {"without bounds", ranged(10, std::nullopt, std::nullopt), u"", false},
    };
    for (const auto& c : cases) {
        const QVariantMap row = labValueRow(c.result);
        EXPECT_EQ(row.value(QStringLiteral("mark")).toString(), QString::fromUtf16(c.mark))
            << c.name;
        EXPECT_EQ(row.value(QStringLiteral("outside")).toBool(), c.outside) << c.name;
    }
    EXPECT_FALSE(labValueRow(ranged(1, std::nullopt, std::nullopt))
                     .value(QStringLiteral("hasBar"))
                     .toBool());
}

TEST(LabReportCard, CountsValuesInRangeAndToWatchPerGroup) {
    std::vector<LabResult> values;
    for (int i = 0; i < 12; ++i) {
        // Three values of 20 lie above 16 and nine of 14 lie inside, which gives 9 of 12 and a
        // fraction of 0.75.
        LabResult r = ranged(i < 3 ? 20 : 14, 12, 16);
        // Replaces the id that the builder gives to each result, so the twelve values stay
        // distinct.
        r.id = i + 1;
        r.code = QStringLiteral("hgb");
        r.marker = QStringLiteral("Hemoglobină");
        values.push_back(r);
    }
    const LabReport report(std::nullopt, at(2026, 1, 1), values);
    const QVariantMap card = labReportCard(report);
    EXPECT_EQ(card.value(QStringLiteral("inRange")).toInt(), 9);
    EXPECT_EQ(card.value(QStringLiteral("total")).toInt(), 12);
    EXPECT_DOUBLE_EQ(card.value(QStringLiteral("fraction")).toDouble(), 0.75);
    const QVariantList groups = card.value(QStringLiteral("groups")).toList();
    // All twelve share one code and marker and so fall into a single group, which therefore counts
    // all three values outside.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].toMap().value(QStringLiteral("group")).toInt(), int(LabGroup::blood));
    EXPECT_EQ(groups[0].toMap().value(QStringLiteral("outside")).toInt(), 3);
    // The report was built without a document, so it has no pages to count.
    EXPECT_EQ(card.value(QStringLiteral("pages")).toInt(), 0);
}

// A value whose source gave no range gets no verdict: the ring and the tiles
// say so instead of counting it in range.
TEST(LabReportCard, ValuesWithoutARangeAreNeitherInItNorOut) {
    const auto t = T();
    // The shared code puts every value of a case into one group, so there is exactly one tile to
    // compare.
    const auto glucose = [](double value, std::optional<double> low, std::optional<double> high) {
        LabResult r = ranged(value, low, high);
        r.code = u"glicemie"_s;
        return r;
    };
    const struct {
        const char* name;
        std::vector<LabResult> values;
        // With no ranges at all the ring shows the plain number of values, here 2. As soon as one
        // value has a range it shows in-range over ranged: 92 on 70 to 99 counts as 1/1, and the
        // 250 without a range is left out of both numbers.
        const char* ring;
        QString label;
        // The tile can differ from the ring's label: with 120 on 70 to 99 the ring still speaks of
        // values in range, while the tile counts one to watch.
        QString tile;
        double fraction;
    } cases[] = {
        {"no range at all",
         {glucose(92, std::nullopt, std::nullopt), glucose(250, std::nullopt, std::nullopt)},
         "2",
         t->lrNoRange(),
         t->lrNoRange(),
         0.0},
        {"one with a range",
         {glucose(92, 70, 99), glucose(250, std::nullopt, std::nullopt)},
         "1/1",
         t->lrInRange(),
         t->lrInRange(),
         1.0},
        {"one out of its range",
         {glucose(120, 70, 99), glucose(80, std::nullopt, std::nullopt)},
         "0/1",
         t->lrInRange(),
         t->lrToWatch(1),
         0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariantMap card = labReportCard(LabReport(std::nullopt, at(2026, 1, 1), c.values));
        EXPECT_EQ(card.value(u"ringCount"_s).toString(), QLatin1StringView(c.ring));
        EXPECT_EQ(card.value(u"ringLabel"_s).toString(), c.label);
        EXPECT_DOUBLE_EQ(card.value(u"fraction"_s).toDouble(), c.fraction);
        const QVariantList groups = card.value(u"groups"_s).toList();
        ASSERT_EQ(groups.size(), 1);
        EXPECT_EQ(groups[0].toMap().value(u"status"_s).toString(), c.tile);
    }
}

// A group missing from the report gives −1, so a caller has to check the index before using it.
TEST(LabReportView, FindsAGroupOnlyWhenTheReportHasIt) {
    LabResult blood = ranged(14, 12, 16);
    blood.code = QStringLiteral("hgb");
    blood.marker = QStringLiteral("Hemoglobină");
    LabReportView view;
    view.setReport(labReportValue(LabReport(std::nullopt, at(2026, 1, 1), {blood})));
    EXPECT_EQ(view.groupIndex(int(LabGroup::blood)), 0);
    EXPECT_EQ(view.groupIndex(int(LabGroup::coagulation)), -1);
    EXPECT_TRUE(view.outside().isEmpty());
}

TEST(LabReportView, ShowsEveryValueTypeOfTheListAndSkipsAnUnreadableOne) {
    // The labs list as the server answers it after an import: a number, a
    // written value, a coded one given by its name, and one without a value.
    const boost::json::array answer = boost::json::parse(R"([
      {"id":1,"marker":"HbA1c","code":"17856-6","value":7.5,"unit":"%","ref_low":4,
       "ref_high":5.6,"measured_at":"2024-03-05","created_at":"2024-03-05T10:00:00"},
      {"id":2,"marker":"Culoare urină","code":"5778-6","value":"galben pai",
       "measured_at":"2024-03-05","created_at":"2024-03-05T10:00:00"},
      {"id":3,"marker":"C Ab","code":"945-6","value":"Positive","unit":"",
       "measured_at":"2024-03-05","created_at":"2024-03-05T10:00:00"},
      {"id":4,"marker":"Grupa sanguină","code":"882-1","value":null,
       "measured_at":"2024-03-05","created_at":"2024-03-05T10:00:00"}])")
                                          .as_array();
    // The entry whose value is null cannot be read and is dropped alone; the other three survive
    // it.
    const std::vector<LabResult> labs =
        json::listOf<LabResult>(answer, json::NonObjects::Skip, json::Unreadable::Skip);
    ASSERT_EQ(labs.size(), 3u);
    // No documents are passed, and the three results share one day, so they gather into a single
    // report.
    const std::vector<LabReport> reports = groupLabReports(labs, {});
    ASSERT_EQ(reports.size(), 1u);
    LabReportView view;
    view.setReport(labReportValue(reports[0]));
    QStringList shown;
    for (const QVariant& group : view.groups())
        for (const QVariant& row : group.toMap().value(QStringLiteral("rows")).toList())
            shown.append(row.toMap().value(QStringLiteral("valueText")).toString() + u'|' +
                         row.toMap().value(QStringLiteral("unitText")).toString());
    // Sorted so that the order of the groups does not matter. QString compares by character code,
    // which puts the capital P before the small g in the expected list.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{u"7,5|%"_s, u"Positive|"_s, u"galben pai|"_s}));
    // Only a number can be in its range or leave it.
    const QVariantMap card = labReportCard(reports[0]);
    // The total counts one of three values, since the two written ones have no place on a range.
    // The 7.5 lies above its bound of 5.6, so none is in range and HbA1c is the one listed as
    // outside.
    EXPECT_EQ(card.value(QStringLiteral("inRange")).toInt(), 0);
    EXPECT_EQ(card.value(QStringLiteral("total")).toInt(), 1);
    ASSERT_EQ(view.outside().size(), 1);
    EXPECT_EQ(view.outside()[0].toMap().value(QStringLiteral("marker")), u"HbA1c"_s);
    const QVariantMap text = labValueRow(labs[1]);
    EXPECT_FALSE(text.value(QStringLiteral("hasBar")).toBool());
    EXPECT_FALSE(text.value(QStringLiteral("outside")).toBool());
}

// Each report's card is keyed by what gathers it, so that a reload keeps the
// cards of the reports that stay: a document id, known or not, or the day of
// values typed in without one.
TEST(LabsSectionView, KeysEachCardByItsDocumentOrDayAndKeepsThemOnAReload) {
    HistorySnapshot record;
    record.documents = {document(7, u"Hemoleucogramă"_s, at(2026, 3, 2))};
    // The last argument is the document id. Document 9 is absent from the record's documents and
    // still gets a card of its own. The two glucose values have no document and fall on different
    // days, so each day forms a card; the older one is added first to show that the view does the
    // ordering.
    record.labs = {lab(1, u"hgb"_s, 14, at(2026, 3, 2), 7), lab(2, u"wbc"_s, 6, at(2026, 3, 2), 7),
                   lab(3, u"tsh"_s, 2.3, at(2026, 2, 10), 9),
                   lab(4, u"glu"_s, 96, at(2026, 1, 5, 8)),
                   lab(5, u"glu"_s, 101, at(2026, 1, 6, 8))};
    LabsSectionView view;
    view.setSnapshot(recordSnapshotValue(record));
    QStringList keys;
    for (const QVariant& card : view.cards()->views())
        keys.append(card.toMap().value(u"key"_s).toString());
    EXPECT_EQ(keys, (QStringList{u"document:7"_s, u"document:9"_s, u"day:2026-01-06"_s,
                                 u"day:2026-01-05"_s}))
        << "newest first";

    // The spies are created after the first snapshot, so they record only what the reload does.
    QSignalSpy reset(view.cards(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(view.cards(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(view.cards(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(view.cards(), &QAbstractItemModel::dataChanged);
    // The new value joins document 7, whose card already exists, so the reload may update that
    // card but must not insert or remove one.
    record.labs.push_back(lab(6, u"plt"_s, 250, at(2026, 3, 2), 7));
    view.setSnapshot(recordSnapshotValue(record));
    EXPECT_EQ(reset.count() + removed.count() + inserted.count(), 0)
        << "every report stayed, and so did its card";
    ASSERT_EQ(changed.count(), 1) << "only the report that gained a value changed";
    // Document 7 is the newest report and therefore row 0; the cards of the other three reports
    // must not be announced as changed.
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 0);
    EXPECT_EQ(view.cards()->rowCount(), 4);
}

} // namespace
} // namespace zivazivu::testing
