// The reports page in a real window against the stand-in's demo family on a
// fixed day: a report generated from the keyboard, the history card at three
// widths, the report menu, light and dark.
#include "features/reports/reports_local_store.h"
#include "features/reports/reports_page_state.h"
#include "shell/fake_file_prompt.h"
#include "state/active_profile_state.h"
#include "support/colour_contrast.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

// Drives the reports page by real key events in a window with a pinned clock, then checks both its
// state object and the pixels it draws. The fixture sets a profile and a temporary report store,
// both process-wide, before a scene opens, and clears them afterwards. Each test opens the scene,
// waits with `settled` until the page has loaded, acts on it and ends by requiring that the scene
// gathered no warnings. The fixture with a language parameter reuses that set-up to measure where
// text lands instead of comparing colours.
const QByteArray kReportsScreen = R"(
import QtQuick
import Zivazivu.Features.Reports
import Zivazivu.Theme

Rectangle {
    color: MTokens.background
    ReportsPage { anchors.fill: parent }
}
)";

const QDateTime kReportsNow(QDate(2026, 12, 14), QTime(8, 30), Qt::UTC);

PatientProfile ana() {
    PatientProfile person;
    person.id = 101;
    person.displayName = u"Ana Popescu"_s;
    person.isPrimary = true;
    person.isActive = true;
    person.age = 38;
    person.bloodType = u"A+"_s;
    return person;
}

// Members are built before the constructor body and destroyed after the destructor body, so
// `folder` exists for as long as the store points into it. GoogleTest makes a new fixture for each
// test, hence each starts with an empty store.
class ReportsWindow : public zivazivu::testing::FixedDayWindow {
protected:
    explicit ReportsWindow(const char* language = "ro")
        : FixedDayWindow(kReportsNow, language) {
        ActiveProfileState::instance().setProfilesForTesting({ana()}, ana());
        ReportsLocalStore::setPlace(folder.path(), [] { return std::optional(u"uid-ana"_s); });
    }
    // Both settings outlive the fixture, so without this reset a later test would find Ana and a
    // folder already deleted.
    ~ReportsWindow() override {
        ReportsLocalStore::setPlace({}, {});
        ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
    }

    // Looks the state up afresh at each call. It gives null until the page exists, which is why
    // the first wait of each test checks `page()` before asking it more.
    ReportsPageState* page() { return scene.root()->findChild<ReportsPageState*>(); }

    QQuickItem* named(const char* name) {
        return zivazivu::testing::findSceneItem(scene.view(), QString::fromLatin1(name));
    }

    void shoot(const QString& name) {
        scene.shootAndCompare(name, u"tests/features/reports/reference"_s);
    }

    QTemporaryDir folder;
    zivazivu::testing::FakeFilePrompt prompt;
};

TEST_F(ReportsWindow, GeneratesFromTheKeyboardAndShowsTheHistory) {
    // A fatal assertion inside `open` returns only from `open`; the wrapper makes this test stop
    // there too.
    ASSERT_NO_FATAL_FAILURE(scene.open(kReportsScreen, {1100, 1900}));
    ASSERT_TRUE(settled([&] { return page() && page()->historyLoaded(); }));
    EXPECT_EQ(page()->history().size(), 0);

    QQuickItem* generate = named("report-generate");
    ASSERT_TRUE(generate);
    // The kit's button takes focus on the button inside it.
    generate->childItems().front()->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_Space);
    // Both halves are needed: the new entry and the end of generating need not arrive in the same
    // turn of the event loop.
    ASSERT_TRUE(settled([&] { return page()->history().size() == 1 && !page()->generating(); }))
        << "generating " << page()->generating() << ", kept " << page()->history().size();
    ASSERT_EQ(prompt.requests.size(), 1);
    EXPECT_TRUE(prompt.requests[0].saveAs.toLocalFile().endsWith(u".pdf"_s));
    // Read back from the store rather than from the page, so this checks what was really kept;
    // `front()` is the one entry just counted.
    const QString text = syncWait(ReportsLocalStore::list()).front().content;
    // The pattern asks for a heading with a list item directly under it, so a heading over an
    // empty section would not pass.
    EXPECT_TRUE(text.contains(u"\nSIMPTOME\n- "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\nMEDICAMENTE\n- "_s)) << text.toStdString();

    // The one open window is narrowed step by step, so the report made above is still on the card
    // in each shot. An elided QML text reports `truncated`, which must not happen even at 599.
    for (int width : {1100, 820, 599}) {
        scene.view().resize(width, 1900);
        scene.settle(2s);
        shoot(u"reports_page_%1"_s.arg(width));
        QQuickItem* card = named("report-card-0");
        ASSERT_TRUE(card);
        for (QQuickItem* text : zivazivu::testing::shownSceneItemsOf(card, "QQuickText"))
            EXPECT_FALSE(text->property("truncated").toBool())
                << width << ": " << text->property("text").toString().toStdString();
    }
    scene.setDark(true);
    scene.settle(2s);
    shoot(u"reports_page_599_dark"_s);
    // Chosen or not, each format's card is drawn in the dark set.
    const QImage shot = zivazivu::testing::captureWindow(scene.view());
    ASSERT_FALSE(shot.isNull());
    for (const char* format : {"report-format-0", "report-format-1", "report-format-2"}) {
        QQuickItem* option = named(format);
        ASSERT_TRUE(option) << format;
        // Below the text, inside the card's padding.
        const QPoint inside =
            option->mapToScene(QPointF(option->width() / 2, option->height() - 5)).toPoint();
        // Scene points are in logical units and the image in device pixels: at a ratio of 2 the
        // point (100, 40) is read at (200, 80). Lightness runs from 0 to 255, so below 80 is dark.
        EXPECT_LT(shot.pixelColor(inside * shot.devicePixelRatio()).lightness(), 80) << format;
    }
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ReportsWindow, OpensTheMenuOfAKeptReport) {
    ReportRecord record;
    record.id = u"1797197400000"_s;
    record.generatedAt = QDateTime(QDate(2026, 12, 13), QTime(21, 30));
    record.periodLabel = u"30 zile"_s;
    record.includedLabels = {u"Documente"_s, u"Simptome"_s, u"Medici"_s};
    record.content = u"RAPORT ZIVAZIVU\nGenerat: 13 decembrie 2026, 21:30\nPerioadă: 30 zile\n"
                     u"Include: Documente, Simptome, Medici\n"
                     u"============================================\n\n"
                     u"SIMPTOME\n- 8 dec. 2026: durere de cap · intensitate 6/10 — după-amiaza\n"_s;
    record.format = u"text"_s;
    record.profileId = 101;
    // Stored before the scene opens, so the page's first load already finds it.
    syncWait(ReportsLocalStore::add(record));

    ASSERT_NO_FATAL_FAILURE(scene.open(kReportsScreen, {1100, 1300}));
    ASSERT_TRUE(settled([&] { return page() && page()->history().size() == 1; }));
    QQuickItem* card = named("report-card-0");
    ASSERT_TRUE(card);
    card->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return !page()->menu().isEmpty(); }));
    shoot(u"reports_menu"_s);
    scene.setDark(true);
    scene.settle(2s);
    shoot(u"reports_menu_dark"_s);

    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(settled([&] { return page()->menu().isEmpty(); }));
    EXPECT_EQ(page()->history().size(), 1) << "closing does nothing else";
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ReportsWindow, DrawsTheUnchosenPeriodsLegiblyInBothThemes) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kReportsScreen, {1100, 1300}));
    ASSERT_TRUE(settled([&] { return page() && page()->historyLoaded(); }));
    QQuickItem* pill = nullptr;
    for (const QVariant& entry : page()->periodPills()) {
        const QVariantMap period = entry.toMap();
        // There is no break, so the last unchosen period is the one measured. Were all chosen, or
        // none offered, `pill` would stay null and the assertion below would stop the test.
        if (!period[u"selected"_s].toBool())
            pill =
                named(("report-period-" + period[u"period"_s].toString().toLatin1()).constData());
    }
    ASSERT_TRUE(pill);
    QQuickItem* label = zivazivu::testing::shownSceneText(pill, pill->property("label").toString());
    ASSERT_TRUE(label);
    for (bool dark : {false, true}) {
        scene.setDark(dark);
        scene.settle(2s);
        const QImage shot = zivazivu::testing::captureWindow(scene.view());
        ASSERT_FALSE(shot.isNull());
        const qreal ratio = shot.devicePixelRatio();
        // The ground inside the chip, between its border and its text.
        const QColor ground =
            shot.pixelColor((pill->mapToScene(QPointF(pill->width() / 2, 4)) * ratio).toPoint());
        // Comparing two booleans checks both ways: a dark ground in the light theme fails as well
        // as a light one in the dark theme.
        EXPECT_EQ(ground.lightness() < 80, dark) << "the chip lies on the theme's panel";
        // The glyphs' strongest pixel stands for the text's colour.
        const QRect ink =
            (zivazivu::testing::inkedSceneBox(label).toRect())
                .intersected(QRect(QPoint(0, 0), shot.deviceIndependentSize().toSize()));
        double best = 1;
        for (int y = int(ink.top() * ratio); y < int(ink.bottom() * ratio); ++y) {
            // Smoothed glyph edges mix the text's colour with the ground and score lower, so the
            // maximum comes from a pixel nearest the full colour.
            for (int x = int(ink.left() * ratio); x < int(ink.right() * ratio); ++x)
                best = std::max(best, zivazivu::testing::contrast(shot.pixelColor(x, y), ground));
        }
        EXPECT_GE(best, 4.5) << (dark ? "dark" : "light");
    }
    EXPECT_EQ(scene.warnings(), "");
}

// A language and whether it is written from the right.
struct ReportsLanguage {
    const char* tag;
    bool rtl;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would show the
// struct as raw bytes.
void PrintTo(const ReportsLanguage& language, std::ostream* out) {
    *out << language.tag;
}

class ReportsWindowIn : public ReportsWindow,
                        public ::testing::WithParamInterface<ReportsLanguage> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so `GetParam()` may be used
    // here.
    ReportsWindowIn()
        : ReportsWindow(GetParam().tag) {}
};

// The last argument turns the suffixes 0 and 1 into `ar` and `de`; such names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ReportsWindowIn,
                         ::testing::Values(ReportsLanguage{"ar", true},
                                           ReportsLanguage{"de", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_P(ReportsWindowIn, DrawsEachStepHeadingBesideItsBadgeClearOfTheSummary) {
    ASSERT_NO_FATAL_FAILURE(
        scene.open(zivazivu::testing::mirroredScene({"Zivazivu.Features.Reports"},
                                                    "ReportsPage { anchors.fill: parent }"),
                   {1100, 1300}, {{u"rtl"_s, GetParam().rtl}}));
    ASSERT_TRUE(settled([&] { return page() && page()->historyLoaded(); }));
    for (int width : {1100, 1280, 1600}) {
        scene.view().resize(width, 1300);
        scene.settle(2s);
        QQuickItem* summary = named("report-summary");
        ASSERT_TRUE(summary);
        const QRectF summaryBox = summary->mapRectToScene(summary->boundingRect());
        const std::vector<QQuickItem*> titles =
            zivazivu::testing::shownSceneItemsOf(named("report-steps"), "ReportStepTitle");
        // Demands the exact number, as an empty list would let the loop below pass without
        // checking anything.
        ASSERT_EQ(titles.size(), 3u) << width;
        for (QQuickItem* title : titles) {
            const QString words = title->property("title").toString();
            QQuickItem* heading = zivazivu::testing::shownSceneText(title, words);
            ASSERT_TRUE(heading) << width;
            const QRectF ink = zivazivu::testing::inkedSceneBox(heading);
            const QRectF place = title->mapRectToScene(title->boundingRect());
            EXPECT_TRUE(place.contains(ink)) << width << " " << words.toStdString();
            EXPECT_FALSE(ink.intersects(summaryBox)) << width << " " << words.toStdString();
            EXPECT_FALSE(heading->property("truncated").toBool())
                << width << " " << words.toStdString();
        }
    }
    zivazivu::testing::shootWindow(scene.view(),
                                   u"reports_page_1600_"_s + QLatin1StringView(GetParam().tag));
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
