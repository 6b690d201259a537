// The keyed list: a new list keeps the rows of the keys that stay and tells
// the view only what changed.
#include "widgets/keyed_list_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// The default status makes card(1) in one list equal to card(1) in the next, so only a status
// given on purpose counts as a difference.
QVariantMap card(int id, const char* status = "proposed") {
    return {{u"id"_s, id}, {u"status"_s, QString::fromUtf8(status)}};
}

// Reads the ids back in row order, so comparing the result with the expected list checks the order
// as well as which rows are there.
QList<int> ids(const KeyedListModel& model) {
    QList<int> list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.at(row).value(u"id"_s).toInt());
    return list;
}

TEST(KeyedListModel, ANewListChangesOnlyTheRowsThatDiffer) {
    KeyedListModel model;
    model.setViews(QVariantList{card(1), card(2), card(3)});
    // The spies are attached after the first setViews, so the signals of that first fill are not
    // counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy views(&model, &KeyedListModel::viewsChanged);

    model.setViews(QVariantList{card(1), card(2, "accepted"), card(3)});
    ASSERT_EQ(changed.size(), 1);
    // The first argument of dataChanged is the top left index; row 1 holds card 2, the only card
    // whose status differs.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(model.at(1).value(u"status"_s), u"accepted"_s);

    model.setViews(QVariantList{card(1), card(2, "accepted"), card(3)});
    // Spies add up over the whole test: the count of 1 comes from the list before, and this equal
    // list must add nothing to it. The same holds for viewsChanged below.
    EXPECT_EQ(changed.size(), 1) << "the same list again changes nothing";
    EXPECT_EQ(views.size(), 1);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(removed.size(), 0);
}

TEST(KeyedListModel, RowsComeGoAndMoveByTheirKeys) {
    // The three numbers count signals, one for each row: "all new" expects 3 removals and 2
    // insertions, so announcing the three neighbouring rows in one removal would fail here.
    const struct {
        const char* name;
        QList<int> after;
        int inserted;
        int removed;
        int moved;
    } cases[] = {
        {"one added between", {1, 4, 2, 3}, 1, 0, 0},
        {"the first removed", {2, 3}, 0, 1, 0},
        {"the last moved first", {3, 1, 2}, 0, 0, 1},
        {"all new", {7, 8}, 2, 3, 0},
        {"emptied", {}, 0, 3, 0},
    };
    for (const auto& c : cases) {
        KeyedListModel model;
        model.setViews(QVariantList{card(1), card(2), card(3)});
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QVariantList after;
        for (int id : c.after)
            after.append(card(id));
        // For {3, 1, 2} the model must announce a single move of key 3 to the front, not a move
        // down for each of 1 and 2, nor a removal with an insertion.
        model.setViews(after);
        EXPECT_EQ(ids(model), c.after) << c.name;
        EXPECT_EQ(inserted.size(), c.inserted) << c.name;
        EXPECT_EQ(removed.size(), c.removed) << c.name;
        EXPECT_EQ(moved.size(), c.moved) << c.name;
        EXPECT_EQ(reset.size(), 0) << c.name;
    }
}

TEST(KeyedListModel, AnotherKeyFieldNamesTheRows) {
    KeyedListModel model;
    // These maps have no "id" at all, so the key field is set before the first list arrives.
    model.setKeyField(u"key"_s);
    model.setViews(QVariantList{QVariantMap{{u"key"_s, 5}, {u"marker"_s, u"Hb"_s}}});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.setViews(QVariantList{QVariantMap{{u"key"_s, 5}, {u"marker"_s, u"HbA1c"_s}}});
    // Key 5 stays while its marker changes, so the row must be kept and its view replaced in
    // place.
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(model.data(model.index(0), KeyedListModel::KeyRole), 5);
    EXPECT_EQ(model.data(model.index(0), KeyedListModel::ViewRole).toMap().value(u"marker"_s),
              u"HbA1c"_s);
}

} // namespace
