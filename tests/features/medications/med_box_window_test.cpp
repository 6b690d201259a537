// The medicine box in a real window, so that its pictures can be kept: the
// eight fixed palettes and the box's states (a name alone, a long name cut on
// its second line, strength and footnote, the greyed example, the sizes the
// screens draw it in), light, dark and right to left.
#include "features/medications/med_palette.h"
#include "features/medications/med_views.h"

#include "support/scene_window.h"

#include <QQuickItem>
#include <QVariantList>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ManualAnimationDriver;

namespace {

// The palettes list starts empty and is filled when the scene opens; the first Repeater then makes
// one box per palette and reads names, strengths and footnotes at the same index. Those three
// lists hold eight entries each, so a ninth palette needs a ninth entry in each of them. In the
// row below, only sizes from 96 up get a footnote, so 54, 62 and 72 are drawn without one.
const QByteArray kBoxes = zivazivu::testing::mirroredScene({"Zivazivu.Features.Medications"}, R"(
    id: scene

    property var palettes: []
    readonly property var names: ["Paracetamol", "Levotiroxină", "Vitamina D3", "Sumatriptan",
        "Amoxicilină cu acid clavulanic", "Salbutamol", "Omeprazol", "Ibuprofen"]
    readonly property var strengths: ["500 mg", "75 mcg", "2000 UI", "50 mg", "875 mg/125 mg",
        "100 mcg/doză", "", "400 mg"]
    readonly property var footnotes: ["20 comprimate", "", "60 capsule moi", "6 comprimate filmate",
        "14 comprimate", "inhalator", "28 capsule gastrorezistente", ""]


    Column {
        x: 24
        y: 24
        spacing: 32

        Grid {
            columns: 4
            spacing: 28

            Repeater {
                model: scene.palettes

                delegate: MedBox {
                    required property var modelData
                    required property int index

                    size: 150
                    boxPalette: modelData
                    name: scene.names[index]
                    strength: scene.strengths[index]
                    footnote: scene.footnotes[index]
                }
            }
        }

        Row {
            spacing: 28

            MedBox {
                size: 110
                name: "Cutia ta"
                strength: "— mg"
            }

            Repeater {
                model: [54, 62, 72, 96, 118, 164]

                delegate: MedBox {
                    required property int modelData

                    anchors.bottom: parent.bottom
                    size: modelData
                    boxPalette: scene.palettes[0]
                    name: "Paracetamol"
                    strength: "500 mg"
                    footnote: modelData >= 96 ? "comprimate" : ""
                }
            }
        }
    })");

class MedBoxWindow : public ::testing::Test {
protected:
    // Runs once, ahead of the suite's first window, because the render loop has to be chosen
    // before a window is created.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // An ASSERT that fails in here only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop before taking pictures.
    void open(bool rtl = false) {
        QVariantList palettes;
        for (const MedPalette& palette : MedPalette::fixed())
            palettes.append(paletteView(palette));
        ASSERT_NO_FATAL_FAILURE(
            scene.open(kBoxes, {920, 500}, {{u"rtl"_s, rtl}, {u"palettes"_s, palettes}}));
        // Lets the scene come to rest first, so that a picture does not catch it half laid out.
        scene.settle();
    }

    // The name identifies the picture among the references, so each call needs its own.
    void shoot(const char* name) {
        scene.shootAndCompare(QString::fromLatin1(name), u"tests/features/medications/reference"_s);
    }

    zivazivu::testing::SceneWindow scene;
};

TEST_F(MedBoxWindow, TheEightPalettesAndTheBoxesStatesLightAndDark) {
    ASSERT_NO_FATAL_FAILURE(open());
    shoot("med_boxes");
    // The same open window is switched to dark, which also exercises the change of colours on
    // boxes that already exist.
    scene.setDark(true);
    shoot("med_boxes_dark");
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(MedBoxWindow, RightToLeftTheTextsKeepToTheFrontFace) {
    ASSERT_NO_FATAL_FAILURE(open(true));
    shoot("med_boxes_rtl");
    // Binding and type errors in QML surface as warnings without failing a picture, so they are
    // checked separately.
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
