/*
 * Pins down the small rules behind the widgets by calling them directly and comparing the results
 * with literal values. No window is opened and nothing is painted: the geometry functions return
 * numbers, rectangles or a path that can be checked as they are. The tests share no state, so they
 * can run in any order; the one that needs an object with state makes its own. Many inputs sit on
 * either side of a threshold, so moving a limit by one in the widget code fails here.
 */
#include "theme/m_tokens.h"
#include "widgets/avatar_initials.h"
#include "widgets/bar_chart_painter.h"
#include "widgets/bp_class.h"
#include "widgets/folder_scene_painter.h"
#include "widgets/layout_rules.h"
#include "widgets/motion.h"
#include "widgets/source_kind.h"
#include "widgets/sparkline_painter.h"
#include "widgets/stored_photo_source.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

TEST(AvatarInitials, TakesTheFirstLetterAndTheLastWordsFirstGrapheme) {
    // The second letter is added only when the last of several words has one: "Ion 2" stays "I".
    // The first word decides whether there are initials at all, so "--- Pop" gives the dot
    // although "Pop" has a letter. The case with U+0326 and U+0306 demands that a letter keeps its
    // combining mark when it is cut out and raised to upper case.
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("ana elena dinu"), QStringLiteral("AD")},
        {QStringLiteral("Ion"), QStringLiteral("I")},
        {QStringLiteral("Ion 2"), QStringLiteral("I")},
        {QStringLiteral("(Ana) Pop"), QStringLiteral("AP")},
        {QStringLiteral("  elena \t  dinu  "), QStringLiteral("ED")},
        {QStringLiteral("Ana-Elena"), QStringLiteral("A")},
        {QStringLiteral("Ștefan Ănescu"), QStringLiteral("ȘĂ")},
        {QStringLiteral("s\u0326tefan a\u0306nescu"), QStringLiteral("S\u0326A\u0306")},
        {QStringLiteral("---"), QStringLiteral("·")},
        {QStringLiteral("--- Pop"), QStringLiteral("·")},
        {QString(), QStringLiteral("·")},
        {QStringLiteral("123 456"), QStringLiteral("·")},
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(avatarInitials(name), initials) << name.toStdString();
}

// A photo address from a server goes through the stored-photo provider,
// which bounds its size, and only when it is https to a public host or on
// one of the own servers (the stand-ins' loopback http); a photo of this device is shown as it is;
// any other address shows no photo, so that no file of the user and no picture of unbounded size is
// read.
TEST(PhotoSource, SendsOnlySecureWebAddressesThroughTheProvider) {
    for (const char* web : {"https://media.zivazivu.test/a b.png?x=1", "HTTPS://cdn.test/p.jpg",
                            "http://127.0.0.1:8470/media/1/file"}) {
        // The prefix is 20 characters long, so mid(20) leaves just the encoded id. Decoding it
        // must give back the exact bytes of the address, with its space and query; the assertion
        // before it stops the test when there is no prefix to cut off.
        const QString source = photoSource(QString::fromUtf8(web));
        ASSERT_TRUE(source.startsWith(u"image://storedphoto/")) << web;
        EXPECT_EQ(QByteArray::fromBase64(source.mid(20).toLatin1(), kStoredPhotoIdEncoding), web);
    }
    for (const char* local : {"image://pendingphoto/3", "qrc:/Zivazivu/a.png"})
        EXPECT_EQ(photoSource(QString::fromUtf8(local)), QString::fromUtf8(local));
    for (const char* refused :
         {"file:///tmp/a.png", "FILE:///etc/passwd", "/home/ana/a.png",
          "data:image/png;base64,iVBO", "http://media.zivazivu.test/a.png", "http://10.0.0.1/a.png",
          "http://127.0.0.1:8/p.jpg", "http://localhost:9/p.png", "https://192.168.1.2/p.jpg",
          "ftp://cdn.test/a.png", "javascript:alert(1)", "https://", "https:///a.png",
          "image://storedphoto/aGk", "image://other/1", ""})
        EXPECT_EQ(photoSource(QString::fromUtf8(refused)), QString()) << refused;
}

TEST(AvatarRingInsets, ClampTheRingToTheAvatarSize) {
    // The insets do not grow in proportion to the size: 1.5 and 1 at size 20 would become 9 and 6
    // at size 120, where 5 and 3 are expected. Without a ring both are zero.
    EXPECT_DOUBLE_EQ(avatarRingInsets(120, true).outer, 5);
    EXPECT_DOUBLE_EQ(avatarRingInsets(120, true).inner, 3);
    EXPECT_DOUBLE_EQ(avatarRingInsets(20, true).outer, 1.5);
    EXPECT_DOUBLE_EQ(avatarRingInsets(20, true).inner, 1);
    EXPECT_DOUBLE_EQ(avatarRingInsets(120, false).outer, 0);
    EXPECT_DOUBLE_EQ(avatarRingInsets(120, false).inner, 0);
}

TEST(BpClass, TheFirstMatchingRuleWins) {
    struct Case {
        int systolic, diastolic;
        BpClass expected;
    };
    // Either number alone can raise the class: 120/125 is a crisis by its diastolic value, 180/60
    // by its systolic one. The order of the rules shows in 145/50, which stays Stage1 although
    // 100/59 is Low for its diastolic value: the high classes must be tested before Low.
    const Case cases[]{{129, 84, BpClass::Normal},
                       {130, 70, BpClass::HighNormal},
                       {120, 125, BpClass::HypertensiveCrisis},
                       {85, 70, BpClass::Low},
                       {180, 60, BpClass::HypertensiveCrisis},
                       {160, 80, BpClass::Stage2},
                       {120, 100, BpClass::Stage2},
                       {140, 70, BpClass::Stage1},
                       {120, 90, BpClass::Stage1},
                       {100, 59, BpClass::Low},
                       {145, 50, BpClass::Stage1}};
    for (const Case& c : cases)
        EXPECT_EQ(bpClassOf(c.systolic, c.diastolic), c.expected)
            << c.systolic << "/" << c.diastolic;
}

TEST(StaggerFor, IsFortyMillisecondsPerIndexUnclamped) {
    EXPECT_EQ(staggerFor(0).count(), 0);
    EXPECT_EQ(staggerFor(3).count(), 120);
    EXPECT_EQ(staggerFor(12).count(), 480);
    // The function sets no upper limit, as index 12 giving 480 shows. A caller that wants one has
    // to cap the index first: min(9, 8) is 8, and 8 * 40 = 320.
    EXPECT_EQ(Motion::staggerFor(std::min(9, 8)), 320);
}

// The widths follow from a gap of 16 between cards: (899 - 16) / 2 = 441.5 for two columns and
// (900 - 2 * 16) / 3 = 289.33 for three. A single column has no gap and takes the full 559.
TEST(FolderGrid, PicksColumnsByWidth) {
    EXPECT_EQ(folderGridColumns(899), 2);
    EXPECT_DOUBLE_EQ(folderCardWidth(899), 441.5);
    EXPECT_EQ(folderGridColumns(900), 3);
    EXPECT_NEAR(folderCardWidth(900), 289.33, 0.01);
    EXPECT_EQ(folderGridColumns(559), 1);
    EXPECT_DOUBLE_EQ(folderCardWidth(559), 559);
    EXPECT_EQ(folderGridColumns(560), 2);
}

TEST(HealthColumns, GoSideBySideFromNineHundred) {
    EXPECT_TRUE(healthColumnsSideBySide(900));
    EXPECT_FALSE(healthColumnsSideBySide(899));
}

TEST(FolderPlacement, KeepsTheFolderProportionsAndCentresIt) {
    // The scale is 0.92 of the tighter fit of a 200 by 140 folder. Here the height decides: 0.92 *
    // 168 / 140 = 1.104, against 2.76 by width. At a width of 150 the width decides and gives
    // 0.69. The folder is centred across but sits 4% of the height, 6.72, below the middle.
    const FolderPlacement wide = folderPlacement(600, 168);
    EXPECT_NEAR(wide.scale, 1.104, 1e-9);
    EXPECT_NEAR(wide.left, (600 - 200 * 1.104) / 2, 1e-9);
    EXPECT_NEAR(wide.top, (168 - 140 * 1.104) / 2 + 0.04 * 168, 1e-9);
    EXPECT_NEAR(folderPlacement(150, 168).scale, 0.92 * 150 / 200, 1e-9);
}

TEST(BarChartGeometry, GapsAndLabelsFollowTheNumberOfBars) {
    const std::vector<double> fourteen(14, 1.0);
    // Fourteen bars are the most that keep the wide gap; the fifteenth narrows it to 2. Seven bars
    // are all labelled, while fourteen get a label on each fifth bar from index 0.
    const BarGeometry g14 = barChartGeometry(fourteen, 400, 96, std::nullopt);
    EXPECT_EQ(g14.gap, 6);
    EXPECT_EQ(g14.labelled, (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(barChartGeometry(std::vector<double>(15, 1.0), 400, 96, {}).gap, 2);
    EXPECT_EQ(barChartGeometry(std::vector<double>(7, 1.0), 400, 96, {}).labelled.size(), 7u);
    EXPECT_TRUE(barChartGeometry({}, 400, 96, {}).bars.empty());
}

TEST(BarChartGeometry, ScalesToTheLargerOfTheTopValueAndTheGoal) {
    const BarGeometry g = barChartGeometry({3, 6}, 106, 96, 12.0);
    // Two bars 50 wide with a 6 px gap; the chart is 82 high with 4 px kept free.
    EXPECT_DOUBLE_EQ(g.bars[0].width(), 50);
    EXPECT_DOUBLE_EQ(g.bars[1].x(), 56);
    // The goal of 12 is larger than the top value 6, so it sets the scale: the second bar is 39
    // high, half of the 78 available, and the goal line lies at 4, the top of that space. Scaled
    // to the values alone, the goal would fall outside the chart.
    EXPECT_DOUBLE_EQ(g.bars[1].height(), 6.0 / 12 * 78);
    EXPECT_DOUBLE_EQ(g.bars[1].bottom(), 82);
    EXPECT_DOUBLE_EQ(*g.goalY, 82 - 78);
    EXPECT_DOUBLE_EQ(g.radius, 6);
    // With all values zero and no goal the scale has nothing to divide by; the bars must come out
    // with height 0, not NaN, which would fail this comparison.
    const BarGeometry zeros = barChartGeometry({0, 0, 0}, 100, 96, std::nullopt);
    EXPECT_DOUBLE_EQ(zeros.bars[2].height(), 0);
}

TEST(SparklinePath, KeepsTheStrokeFromTheEdgesAndDrawsAFlatSeriesAtTheBottom) {
    EXPECT_TRUE(sparklinePath({5}, 100, 40, 2).isEmpty());
    // Values map to heights between 38 and 2, the stroke's width away from either edge. The lowest
    // value 1 lands on 38, and the last value 2, halfway up to 3, on 20. A single value makes no
    // line, and equal values, which have no range to divide by, lie at 38.
    const QPainterPath line = sparklinePath({1, 3, 2}, 100, 40, 2);
    EXPECT_EQ(line.elementAt(0).x, 0);
    EXPECT_EQ(line.elementAt(0).y, 38);
    EXPECT_EQ(line.currentPosition(), QPointF(100, 20));
    const QPainterPath flat = sparklinePath({4, 4}, 100, 40, 2);
    EXPECT_EQ(flat.currentPosition(), QPointF(100, 38));
}

TEST(SourceKind, MapsDeviceKeysAndKeepsUnknownOnes) {
    EXPECT_EQ(sourceKindOf(QStringLiteral("galaxy_watch")), SourceKind::GalaxyWatch);
    EXPECT_EQ(sourceKindOf(QStringLiteral("healthconnect")), SourceKind::Watch);
    EXPECT_EQ(sourceKindOf(QStringLiteral("manual")), SourceKind::Manual);
    EXPECT_EQ(SourceKinds::fixedLabel(QStringLiteral("apple_watch")), "Apple Watch");
    // A key without a mapping serves as its own label and still gets a glyph, so a new device
    // shows up under its key instead of blank.
    EXPECT_EQ(SourceKinds::fixedLabel(QStringLiteral("oura")), "oura");
    EXPECT_EQ(SourceKinds::glyph(QStringLiteral("oura")), QStringLiteral("\ue163"));
}

TEST(MTokens, SwitchesEveryColourWithTheDarkFlag) {
    MTokens tokens;
    EXPECT_EQ(tokens.background(), QColor(0xF4, 0xF4, 0xF6));
    // The top byte of the value is the alpha: the light hairline is black at 0x14, 20 of 255, and
    // the dark one white at 0x1F, 31 of 255.
    EXPECT_EQ(tokens.hairline().rgba(), 0x14000000u);
    int changes = 0;
    QObject::connect(&tokens, &MTokens::changed, [&] { ++changes; });
    // Setting the same value twice must signal once, so that bindings on the colours are not
    // evaluated again for nothing.
    tokens.setDark(true);
    tokens.setDark(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tokens.background(), QColor(0x0E, 0x0E, 0x11));
    EXPECT_EQ(tokens.hairline().rgba(), 0x1FFFFFFFu);
    EXPECT_EQ(tokens.accent(), QColor(0x4F, 0x8D, 0xF7));
    EXPECT_EQ(tokens.textFaint(), QColor(0x5C, 0x5C, 0x62));
    EXPECT_NEAR(MTokens::at(QColor(0x25, 0x63, 0xEB), 0.16).alphaF(), 0.16, 0.001);
}

} // namespace
