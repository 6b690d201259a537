// Rows whose first part sits at the start edge and whose last part is
// anchored to the end edge, in a real window in either direction of the
// text: right to left mirrors both, so that they stand at their own ends,
// apart.
#include "features/wellbeing/today_moods.h"
#include "features/wellbeing/wellbeing_picker_state.h"

#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// One row to test: the QML content, the module it is imported from, and the object names of the
// items expected at its two ends. A case that leaves the last member null needs no properties of
// its own.
struct EdgeCase {
    const char* name;
    const char* module;
    const char* content;
    const char* start;
    const char* end;
    // The scene's own properties that the content reads, made for `owner`.
    QVariantMap (*given)(QObject* owner) = nullptr;
};

// The check-in's editor of a tapped state, as the overlay opens it.
QVariantMap tappedState(QObject* owner) {
    // Both objects are made children of the owner, which deletes them; the picker is built on the
    // moods object, so that one is made first.
    auto* today = new zivazivu::TodayMoods(owner);
    auto* picker = new zivazivu::WellbeingPickerState(*today, {}, owner);
    picker->selectDimension(2);
    picker->tapChip(u"obosit"_s);
    // The key must match the property that the wellbeingEditor content declares, or the editor
    // gets no picker.
    return {{u"picker"_s, QVariant::fromValue(picker)}};
}

// GoogleTest finds this overload through the type's namespace and prints the name of a failing
// case; without it, it would print the raw bytes of the struct.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

// The names also become test names, so they must be unique and hold only letters, digits or
// underscores. In the last entry the editor has a picker property itself, so it reaches the
// scene's one through parent.
const EdgeCase kEdges[] = {
    {"reportFormat", "Zivazivu.Features.Reports",
     R"(ReportFormatOption { x: 20; y: 20; width: 300; label: "PDF"; description: "Pentru medic";
                             glyph: "\ue0c0"; selected: true })",
     "formatGlyph", "formatCheck"},
    {"recordFailedNotice", "Zivazivu.Pages.MedicalHistory",
     R"(RecordFailedNotice { x: 20; y: 20; width: 500; text: "Alergiile nu s-au încărcat." })",
     "failedNoticeIcon", "failedNoticeAction"},
    {"scanTakenOnce", "Zivazivu.Features.Scan",
     R"(ScanTakenOnceFields { x: 20; y: 20; width: 500; row: 0; review: ScanReviewPageState {}
                              product: ({takenOnce: true, when: "azi, 08:00"}) })",
     "scan-when-label", "scan-when"},
    {"careContactPeople", "Zivazivu.Features.CareTeam",
     R"(CareContactCard { x: 20; y: 20; width: 500; showPeople: true
                          contact: ({name: "Dr. Ionescu", line: "Medic de familie", icon: "", color: "#3b82f6",
                                     phone: "", email: "", address: "Str. Lungă 3", hours: "", firstName: "",
                                     people: [{name: "Ana Pop", colors: ["#0ea5e9"]},
                                              {name: "Mihai Pop", colors: ["#8b5cf6"]}]}) })",
     "contactPeople", "contactActions"},
    {"wellbeingEditor", "Zivazivu.Features.Wellbeing",
     R"(property WellbeingPickerState picker
        InlineEditor { x: 20; y: 20; width: 400; picker: parent.picker; wb: WbPalette {} })",
     "editorGlyph", "editorValue", tappedState},
};

class StartEdgeWindow : public ::testing::TestWithParam<EdgeCase> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

// Gives the item's rectangle in scene coordinates, as the two ends of a row may have different
// parents.
QRectF boxOf(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST_P(StartEdgeWindow, TheStartAndTheEndStandApartAtTheirOwnEnds) {
    const EdgeCase& c = GetParam();
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        // Outlives the scene that reads what it owns.
        QObject owner;
        // Locals are destroyed in reverse order, so this must stay below the owner.
        SceneWindow scene;
        QVariantMap properties = c.given ? c.given(&owner) : QVariantMap();
        // Added to whatever the case supplies, so rows with and without properties of their own
        // get the direction the same way.
        properties.insert(u"rtl"_s, rtl);
        ASSERT_NO_FATAL_FAILURE(
            scene.open(mirroredScene({c.module}, c.content), {600, 200}, properties));
        scene.settle();
        QQuickItem* start = findSceneItem(scene.view(), QString::fromLatin1(c.start));
        QQuickItem* end = findSceneItem(scene.view(), QString::fromLatin1(c.end));
        // A renamed or hidden part ends the test here, before boxOf() would use a null pointer.
        ASSERT_TRUE(start && end);
        const QRectF first = boxOf(start);
        const QRectF last = boxOf(end);
        // The order of the centres alone is not enough: two boxes can overlap and still have their
        // centres in the right order.
        EXPECT_FALSE(first.intersects(last))
            << first.x() << "+" << first.width() << " " << last.x() << "+" << last.width();
        // Left to right, the start part must not lie right of the end part; right to left, it
        // must. A row that ignores mirroring fails in the second pass.
        EXPECT_EQ(first.center().x() > last.center().x(), rtl);
        EXPECT_EQ(scene.warnings(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StartEdgeWindow, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
