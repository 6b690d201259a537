// A card's name and value row in a real window, in either direction of the
// text: where both fit they share the line, each at its own end; where they
// do not, the value goes under the name, so that the name (a night's day
// and length in the sleep list) reads whole.
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

struct RowCase {
    const char* name;
    bool rightToLeft;
    int width;
    const char* rowName;
    const char* rowValue;
    bool sideBySide;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

const RowCase kRows[] = {
    {"arabicSleepNightNarrow", true, 300, "الاثنين 28 · 7 h 42",
     "عميق 1 h 18 · حركة العين السريعة 1 h 42", false},
    {"arabicSleepNightWide", true, 520, "الاثنين 28 · 7 h 42",
     "عميق 1 h 18 · حركة العين السريعة 1 h 42", true},
    {"germanSleepNightNarrow", false, 220, "Mo., 28. · 7 h 42", "Tief 1 h 18 · REM 1 h 42", false},
    {"romanianWorkout", false, 400, "Alergare", "32 min · 5,2 km", true},
};

class RowLineWindow : public ::testing::TestWithParam<RowCase> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

TEST_P(RowLineWindow, TheNameReadsWholeAndTheValueStandsClearOfIt) {
    const RowCase& c = GetParam();
    const QByteArray content = QByteArray(R"(
        RowLine { x: 20; y: 20; width: )") +
                               QByteArray::number(c.width) + R"(; icon: Glyphs.moon
                  name: ")" + c.rowName +
                               R"("; value: ")" + c.rowValue + R"(" })";
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Widgets"}, content.constData()),
                                       {c.width + 40, 200}, {{u"rtl"_s, c.rightToLeft}}));
    scene.settle();
    QQuickItem* name = findSceneItem(scene.view(), u"rowLineName"_s);
    QQuickItem* value = findSceneItem(scene.view(), u"rowLineValue"_s);
    ASSERT_TRUE(name && value);
    EXPECT_FALSE(name->property("truncated").toBool());
    EXPECT_FALSE(value->property("truncated").toBool());
    const QRectF nameBox = inkedSceneBox(name);
    const QRectF valueBox = inkedSceneBox(value);
    EXPECT_FALSE(nameBox.intersects(valueBox))
        << nameBox.x() << "+" << nameBox.width() << " " << valueBox.x() << "+" << valueBox.width();
    if (c.sideBySide) {
        EXPECT_LT(valueBox.top(), nameBox.bottom());
        EXPECT_EQ(nameBox.center().x() > valueBox.center().x(), c.rightToLeft);
    } else {
        EXPECT_GE(valueBox.top(), nameBox.bottom() - 1);
        // Under the name, from the same start.
        const qreal start =
            c.rightToLeft ? nameBox.right() - valueBox.right() : nameBox.left() - valueBox.left();
        EXPECT_NEAR(start, 0, 1);
    }
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Widths, RowLineWindow, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
