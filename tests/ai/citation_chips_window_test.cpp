// An answer's source chips in a real window: a chip's details open beside
// that chip and inside the window, wherever the chip lies, not in the
// window's middle over the chips, and stay so while the window is resized or
// the conversation scrolls, until the chip leaves the view.
#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

const QSize kWindow{900, 640};

const char* const kCitations = R"(
        citations: [
            { label: "1", title: "Ghidul hipertensiunii", organization: "Societatea de Cardiologie", url: "https://example.org/ghid" },
            { label: "2", title: "Fișa medicamentului", section: "Doze" }
        ])";

class CitationChipsWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // The chips at (x, y), as wide as `width`.
    void open(int x, int y, int width) {
        const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Zivazivu.Ai
Item {
    CitationChips {
        objectName: "chips"
        x: %1; y: %2; width: %3
        %4
    }
})")
                                   .arg(x)
                                   .arg(y)
                                   .arg(width)
                                   .arg(QString::fromUtf8(kCitations))
                                   .toUtf8();
        ASSERT_NO_FATAL_FAILURE(scene.open(qml, kWindow));
        scene.settle();
    }

    // Clicks the chip of `index`; the dialog once it has opened.
    QObject* openDetails(int index, QRectF& chipArea) {
        auto* chips = scene.root()->findChild<QQuickItem*>(u"chips"_s);
        std::vector<QQuickItem*> buttons;
        for (QQuickItem* child : chips->childItems())
            if (child->inherits("QQuickAbstractButton"))
                buttons.push_back(child);
        if (int(buttons.size()) <= index)
            return nullptr;
        QQuickItem* chip = buttons[std::size_t(index)];
        chipArea = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, chipArea.center().toPoint());
        QObject* dialog = nullptr;
        const bool opened = scene.settleUntil([&] {
            for (QObject* each : scene.view().contentItem()->findChildren<QObject*>())
                if (each->inherits("QQuickDialog") && each->property("opened").toBool())
                    dialog = each;
            return dialog != nullptr;
        });
        scene.settle();
        return opened ? dialog : nullptr;
    }

    static QRectF frameOf(QObject* popup) {
        return {popup->property("x").toReal(), popup->property("y").toReal(),
                popup->property("width").toReal(), popup->property("height").toReal()};
    }

    // The dialog inside the window, beside the chip without covering it:
    // below it, or above it when `below` is false (either when not given),
    // its near edge by the chip's as far as the window lets it.
    void expectBeside(QObject* dialog, const QRectF& chip,
                      std::optional<bool> below = std::nullopt) {
        const QRectF frame = frameOf(dialog);
        const QSize window = scene.view().size();
        EXPECT_GE(frame.left(), 0);
        EXPECT_GE(frame.top(), 0);
        EXPECT_LE(frame.right(), window.width());
        EXPECT_LE(frame.bottom(), window.height());
        EXPECT_FALSE(frame.intersects(chip)) << "the dialog covers its chip";
        if (!below)
            below = frame.top() >= chip.bottom();
        if (*below)
            EXPECT_NEAR(frame.top(), chip.bottom(), 12);
        else
            EXPECT_NEAR(frame.bottom(), chip.top(), 12);
        EXPECT_LE(std::abs(frame.left() - chip.left()),
                  std::max(12.0, chip.left() + frame.width() - window.width() + 12));
    }

    SceneWindow scene;
};

TEST_F(CitationChipsWindow, ASourcesDetailsOpenBesideItsChipInsideTheWindow) {
    const struct {
        const char* name;
        int x, y, width;
        int chip;
        bool below;
    } cases[] = {
        {"top left: below the chip", 20, 20, 300, 0, true},
        {"bottom right: above the chip", 640, 590, 240, 1, false},
        {"middle: below the chip", 320, 250, 260, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.x, c.y, c.width));
        QRectF chip;
        QObject* dialog = openDetails(c.chip, chip);
        ASSERT_TRUE(dialog);
        expectBeside(dialog, chip, c.below);
        QTest::keyClick(&scene.view(), Qt::Key_Escape);
        EXPECT_TRUE(scene.settleUntil([&] { return !dialog->property("visible").toBool(); }));
        EXPECT_EQ(scene.warnings(), "");
    }
}

// The chips by the end of a conversation taller than the window, at its
// trailing edge; the details opened from the first chip, then the window
// made smaller and the conversation scrolled under them.
TEST_F(CitationChipsWindow, TheDetailsFollowTheirChipThroughAResizeAndAScrollAndGoWithIt) {
    const QByteArray qml = QByteArray(R"(
import QtQuick
import Zivazivu.Ai
Flickable {
    objectName: "conversation"
    contentWidth: width
    contentHeight: 2000
    CitationChips {
        objectName: "chips"
        x: parent.width - 260; y: 900; width: 240
)") + kCitations + R"(
    }
})";
    ASSERT_NO_FATAL_FAILURE(scene.open(qml, kWindow));
    QObject* conversation = scene.root();
    conversation->setProperty("contentY", 500);
    scene.settle();
    QRectF chip;
    QObject* dialog = openDetails(0, chip);
    ASSERT_TRUE(dialog);
    expectBeside(dialog, chip);
    auto* chips = scene.root()->findChild<QQuickItem*>(u"chips"_s);
    QQuickItem* first = nullptr;
    for (QQuickItem* child : chips->childItems())
        if (!first && child->inherits("QQuickAbstractButton"))
            first = child;
    ASSERT_TRUE(first);
    const auto chipNow = [&] {
        return first->mapRectToScene(QRectF(0, 0, first->width(), first->height()));
    };

    const struct {
        const char* name;
        QSize window;
        qreal contentY;
    } steps[] = {
        {"a narrower, lower window", {620, 520}, 500},
        {"the conversation scrolled on", {620, 520}, 840},
        {"a wider window", {1000, 600}, 840},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        scene.view().resize(step.window);
        conversation->setProperty("contentY", step.contentY);
        // The window reports its new size before the scene has taken it.
        ASSERT_TRUE(scene.settleUntil([&] {
            return scene.root()->property("width").toInt() == step.window.width() &&
                   scene.root()->property("height").toInt() == step.window.height();
        }));
        scene.settle();
        ASSERT_TRUE(dialog->property("visible").toBool());
        expectBeside(dialog, chipNow());
    }

    conversation->setProperty("contentY", 0);
    EXPECT_TRUE(scene.settleUntil([&] { return !dialog->property("visible").toBool(); }))
        << "the chip scrolled out of the window takes its details with it";
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
