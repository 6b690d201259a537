/*
 * Checks the search sheet's filter and its list model without opening a window. The filter runs
 * over small fixed lists and is judged by the keys it leaves, in their order. The model is given
 * items, a current key or a query, and its rows are then read or tapped through the usual model
 * calls, with results expected at once.
 */
#include "widgets/search_sheet.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// The English row has the same title and subtitle, which the check for an empty subtitle relies
// on.
QList<SearchSheetItem> languages() {
    return {
        {u"ro"_qs, u"ro"_qs, u"Română"_qs, u"Romanian"_qs, {}},
        {u"de"_qs, u"de"_qs, u"Deutsch"_qs, u"German"_qs, {}},
        {u"en"_qs, u"en"_qs, u"English"_qs, u"English"_qs, {}},
    };
}

QStringList keys(const QList<SearchSheetItem>& items) {
    QStringList result;
    for (const SearchSheetItem& item : items)
        result.append(item.key);
    return result;
}

} // namespace

TEST(SearchSheet, FiltersOnTheTrimmedLowerCasedQuery) {
    // Blanks alone trim to an empty query, which keeps all rows in their order.
    EXPECT_EQ(keys(filterSheetItems(languages(), u"   "_qs)), (QStringList{"ro", "de", "en"}));
    EXPECT_EQ(keys(filterSheetItems(languages(), u"  GER "_qs)), QStringList{"de"});
    // The search text joins title and subtitle with a blank.
    EXPECT_EQ(keys(filterSheetItems(languages(), u"h g"_qs)), QStringList{"de"});
    EXPECT_EQ(keys(filterSheetItems(languages(), u"rom"_qs)), QStringList{"ro"});
    EXPECT_TRUE(filterSheetItems(languages(), u"xyz"_qs).isEmpty());
}

TEST(SearchSheet, SearchesTheTrailingText) {
    const QList<SearchSheetItem> countries = {
        {u"RO"_qs, u"RO"_qs, u"România"_qs, u"Romania"_qs, {}, u"+40"_qs},
        {u"DE"_qs, u"DE"_qs, u"Deutschland"_qs, u"Germany"_qs, {}, u"+49"_qs},
    };
    EXPECT_EQ(keys(filterSheetItems(countries, u"+40"_qs)), QStringList{"RO"});
}

TEST(SearchSheet, MarksTheCurrentRowAndShowsOneLineForASameSubtitle) {
    SearchSheetModel model;
    model.setItems(languages());
    model.setCurrentKey(u"de"_qs);
    const auto selected = [&](int row) {
        return model.data(model.index(row), SearchSheetModel::SelectedRole).toBool();
    };
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));
    EXPECT_EQ(model.data(model.index(2), SearchSheetModel::SubtitleRole).toString(), QString());
    EXPECT_EQ(model.data(model.index(1), SearchSheetModel::SubtitleRole).toString(), u"German"_qs);

    // A key that no row has must also clear the earlier mark on "de".
    model.setCurrentKey(u"fr"_qs);
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_FALSE(selected(row));
}

TEST(SearchSheet, ATapOnAShownRowChoosesItsValue) {
    SearchSheetModel model;
    model.setItems(languages());
    model.setQuery(u"eng"_qs);
    QSignalSpy chosen(&model, &SearchSheetModel::chosen);
    // Row 0 now means the first row left by the query, English, and no longer Romanian.
    ASSERT_EQ(model.rowCount(), 1);
    // Writing the selected role stands for the tap; the model answers with one chosen signal
    // carrying the row's value.
    EXPECT_TRUE(model.setData(model.index(0), true, SearchSheetModel::SelectedRole));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().first().toString(), u"en"_qs);
}

TEST(SearchSheet, IsADialogFrom700PixelsOn) {
    EXPECT_TRUE(SearchSheetModel::usesDialog(700));
    EXPECT_FALSE(SearchSheetModel::usesDialog(699));
}
