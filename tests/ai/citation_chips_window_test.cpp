// An answer's source chips in a real window: a chip's details open beside
// that chip and inside the window, wherever the chip lies, not in the
// window's middle over the chips.
#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

const QSize kWindow{900, 640};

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
        citations: [
            { label: "1", title: "Ghidul hipertensiunii", organization: "Societatea de Cardiologie", url: "https://example.org/ghid" },
            { label: "2", title: "Fișa medicamentului", section: "Doze" }
        ]
    }
})")
                                   .arg(x)
                                   .arg(y)
                                   .arg(width)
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
        const QRectF frame = frameOf(dialog);
        EXPECT_GE(frame.left(), 0);
        EXPECT_GE(frame.top(), 0);
        EXPECT_LE(frame.right(), kWindow.width());
        EXPECT_LE(frame.bottom(), kWindow.height());
        EXPECT_FALSE(frame.intersects(chip)) << "the dialog covers its chip";
        if (c.below)
            EXPECT_NEAR(frame.top(), chip.bottom(), 12);
        else
            EXPECT_NEAR(frame.bottom(), chip.top(), 12);
        // Along the chip: its near edge by the chip's, as far as the window lets it.
        EXPECT_LE(std::abs(frame.left() - chip.left()),
                  std::max(12.0, chip.left() + frame.width() - kWindow.width() + 12));
        QTest::keyClick(&scene.view(), Qt::Key_Escape);
        EXPECT_TRUE(scene.settleUntil([&] { return !dialog->property("visible").toBool(); }));
        EXPECT_EQ(scene.warnings(), "");
    }
}

} // namespace
