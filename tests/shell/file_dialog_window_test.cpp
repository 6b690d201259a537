// The window's file dialog answering a save: it proposes the file's name,
// and the name or path typed in its name field is the file the save gets.
#include "integrations/file_prompt.h"
#include "l10n/t.h"

#include "support/colour_contrast.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/sync_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

class FileDialogWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // The window's dialog host, with the palette the application's root
    // gives the window.
    void openHost() {
        ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Integrations\n"
                                           "import Zivazivu.Widgets\n"
                                           "Item { FileDialogHost {}\n  WindowPalette {} }",
                                           {1000, 800}));
    }

    // Turns the dialog the scene shows to `path`.
    void showFolder(const QString& path) {
        QObject* dialog = nullptr;
        ASSERT_TRUE(scene.settleUntil([&] {
            for (QObject* shown : scene.view().findChildren<QObject*>(u"appFileDialog"_s))
                dialog = shown;
            return dialog != nullptr;
        }));
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(path));
    }

    // Types into the dialog's name field and confirms with Enter, as a user
    // does: Qt's own dialog reads the field too once its editing ends.
    void typeAndEnter(QObject* field, const QString& typed) {
        auto* item = qobject_cast<QQuickItem*>(field);
        item->forceActiveFocus();
        if (!typed.isEmpty()) {
            field->setProperty("text", QString());
            for (const QChar key : typed)
                QTest::keyClick(&scene.view(), key.toLatin1());
        }
        QTest::keyClick(&scene.view(), Qt::Key_Return);
        scene.settle();
    }

    QQuickItem* shownButton(const QString& text) {
        for (QQuickItem* shown : shownSceneItemsOf(scene.view().contentItem(), ""))
            if (shown->inherits("QQuickAbstractButton") &&
                shown->property("text").toString() == text)
                return shown;
        return nullptr;
    }

    SceneWindow scene;
    QTemporaryDir folder;
};

TEST_F(FileDialogWindow, ASaveProposesItsNameAndGoesWhereANameOrPathWasTyped) {
    ASSERT_NO_FATAL_FAILURE(openHost());
    QTemporaryDir elsewhere;
    const QString proposed = folder.filePath(u"zivazivu-sumar-20261215.pdf"_s);
    const struct {
        const char* name;
        QString typed;
        QString file;
    } cases[] = {
        {"the proposal taken", {}, proposed},
        {"a name typed", u" pentru-dr-dobre.pdf "_s, folder.filePath(u"pentru-dr-dobre.pdf"_s)},
        {"a path typed", elsewhere.filePath(u"copii/sumar.pdf"_s),
         elsewhere.filePath(u"copii/sumar.pdf"_s)},
        {"a folder below typed", u"2026/../sumar.pdf"_s, folder.filePath(u"sumar.pdf"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto asking = FilePromptHost::instance().ask(
            {{u"*.pdf"_s}, false, QUrl::fromLocalFile(proposed), u"Salvează sumarul"_s});
        QObject* field = nullptr;
        ASSERT_TRUE(scene.settleUntil([&] {
            // The dialog's popup belongs to the window, not to the scene's root.
            for (QObject* shown : scene.view().findChildren<QObject*>(u"fileNameTextField"_s))
                if (shown->property("visible").toBool())
                    field = shown;
            return field != nullptr;
        }));
        // Each save proposes its own name, whatever was typed the time before.
        EXPECT_EQ(field->property("text").toString(), u"zivazivu-sumar-20261215.pdf"_s);
        // The toolkit's own dialog would offer to open.
        EXPECT_TRUE(shownButton(T()->commonSave()));
        EXPECT_FALSE(shownButton(u"Open"_s));
        typeAndEnter(field, c.typed);
        ASSERT_TRUE(scene.settleUntil([&] { return asking.isReady(); }));
        const QList<QUrl> files = syncWait(std::move(asking));
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(files[0].toLocalFile(), QDir::cleanPath(c.file));
    }
    EXPECT_EQ(scene.warnings(), "");
}

// Opening files lists the folders and the files the caller's patterns take,
// not every file of the folder.
TEST_F(FileDialogWindow, AnOpenListsOnlyTheFilesOfItsPatterns) {
    ASSERT_NO_FATAL_FAILURE(openHost());
    for (const char* name : {"analize.jpg", "reteta.PNG", "notite.md", "jurnal.log"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"scanari"_s));
    auto asking =
        FilePromptHost::instance().ask({{u"*.jpg"_s, u"*.png"_s}, false, {}, u"Alege o poză"_s});
    ASSERT_NO_FATAL_FAILURE(showFolder(folder.path()));
    // The rows of the new folder, once the dialog lists it.
    QStringList listed;
    ASSERT_TRUE(scene.settleUntil([&] {
        listed.clear();
        for (QQuickItem* row :
             shownSceneItemsOf(scene.view().contentItem(), "FileDialogDelegate")) {
            const QFileInfo file(row->property("file").toUrl().toLocalFile());
            if (file.absolutePath() == QDir(folder.path()).absolutePath())
                listed.append(file.fileName());
        }
        return !listed.isEmpty();
    }));
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"analize.jpg"_s, u"reteta.PNG"_s, u"scanari"_s}));
    // The chosen row's name reads on the row's fill.
    QQuickItem* chosen = nullptr;
    for (QQuickItem* row : shownSceneItemsOf(scene.view().contentItem(), "FileDialogDelegate"))
        if (row->property("highlighted").toBool())
            chosen = row;
    ASSERT_TRUE(chosen);
    const QObject* palette = chosen->property("palette").value<QObject*>();
    ASSERT_TRUE(palette);
    EXPECT_GE(contrast(palette->property("highlightedText").value<QColor>(),
                       palette->property("highlight").value<QColor>()),
              4.5);
    QMetaObject::invokeMethod(&FilePromptHost::instance(), "answer", Q_ARG(QList<QUrl>, {}));
    ASSERT_TRUE(scene.settleUntil([&] { return asking.isReady(); }));
    EXPECT_EQ(scene.warnings(), "");
}

// Opening, the name field takes a name or path typed there: a file that is
// there is the answer, a folder opens in the list, and a file that is not
// there keeps the dialog open and says so.
TEST_F(FileDialogWindow, AnOpenTakesANameOrFolderTypedAndToldOfAMissingFile) {
    ASSERT_NO_FATAL_FAILURE(openHost());
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"scanari"_s));
    for (const QString& name : {u"analize.jpg"_s, u"scanari/pagina.jpg"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto asking = FilePromptHost::instance().ask({{u"*.jpg"_s}, false, {}, u"Alege o poză"_s});
    ASSERT_NO_FATAL_FAILURE(showFolder(folder.path()));
    QObject* field = nullptr;
    ASSERT_TRUE(scene.settleUntil([&] {
        field = findSceneItem(scene.view(), u"fileNameTextField"_s, SceneSearch::shownOnly);
        return field != nullptr;
    }));
    // The field keeps to its column, after its label, as a save's does.
    auto* fieldItem = qobject_cast<QQuickItem*>(field);
    const QRectF fieldBox = fieldItem->mapRectToScene(fieldItem->boundingRect());
    bool labelled = false;
    for (QQuickItem* shown : shownSceneItemsOf(scene.view().contentItem(), "")) {
        const QRectF box = shown->mapRectToScene(shown->boundingRect());
        labelled |= shown->inherits("QQuickLabel") &&
                    !shown->property("text").toString().isEmpty() &&
                    box.right() <= fieldBox.left() && box.center().y() > fieldBox.top() &&
                    box.center().y() < fieldBox.bottom();
    }
    EXPECT_TRUE(labelled);
    const auto type = [&](const QString& typed) { typeAndEnter(field, typed); };
    const auto tipShown = [&] {
        return showsSceneText(scene.view().contentItem(), T()->fdFisierNegasit());
    };

    type(u"lipsa.jpg"_s);
    EXPECT_FALSE(asking.isReady());
    EXPECT_TRUE(tipShown());

    type(u"scanari"_s);
    EXPECT_FALSE(asking.isReady());
    QObject* dialog = nullptr;
    for (QObject* shown : scene.view().findChildren<QObject*>(u"appFileDialog"_s))
        dialog = shown;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("currentFolder").toUrl().toLocalFile(),
              folder.filePath(u"scanari"_s));

    type(u"../analize.jpg"_s);
    ASSERT_TRUE(scene.settleUntil([&] { return asking.isReady(); }));
    const QList<QUrl> files = syncWait(std::move(asking));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].toLocalFile(), folder.filePath(u"analize.jpg"_s));

    // A file in a folder below, and one named by its whole path.
    for (const QString& typed : {u"scanari/pagina.jpg"_s, folder.filePath(u"analize.jpg"_s)}) {
        auto again = FilePromptHost::instance().ask({{u"*.jpg"_s}, false, {}, u"Alege o poză"_s});
        ASSERT_NO_FATAL_FAILURE(showFolder(folder.path()));
        ASSERT_TRUE(scene.settleUntil([&] {
            field = findSceneItem(scene.view(), u"fileNameTextField"_s, SceneSearch::shownOnly);
            return field != nullptr;
        }));
        type(typed);
        ASSERT_TRUE(scene.settleUntil([&] { return again.isReady(); })) << typed.toStdString();
        const QList<QUrl> answer = syncWait(std::move(again));
        ASSERT_EQ(answer.size(), 1);
        EXPECT_TRUE(QFileInfo(answer[0].toLocalFile()).isFile()) << typed.toStdString();
    }

    // Typed without Enter, the file is the one the dialog's own button opens.
    auto clicked = FilePromptHost::instance().ask({{u"*.jpg"_s}, false, {}, u"Alege o poză"_s});
    ASSERT_NO_FATAL_FAILURE(showFolder(folder.path()));
    ASSERT_TRUE(scene.settleUntil([&] {
        field = findSceneItem(scene.view(), u"fileNameTextField"_s, SceneSearch::shownOnly);
        return field != nullptr;
    }));
    qobject_cast<QQuickItem*>(field)->forceActiveFocus();
    for (const QChar key : u"scanari/pagina.jpg"_s)
        QTest::keyClick(&scene.view(), key.toLatin1());
    scene.settle();
    // The scene installs no translation of the toolkit's own words.
    QQuickItem* open = shownButton(u"Open"_s);
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->isEnabled());
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {},
                      open->mapToScene(open->boundingRect().center()).toPoint());
    ASSERT_TRUE(scene.settleUntil([&] { return clicked.isReady(); }));
    const QList<QUrl> opened = syncWait(std::move(clicked));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), folder.filePath(u"scanari/pagina.jpg"_s));
    EXPECT_EQ(scene.warnings(), "");
}

// The dialog often opens over a sheet of the application's own, a modal
// popup: with the window's wheel relay, its list still turns with the wheel.
TEST_F(FileDialogWindow, ItsListTurnsWithTheWheelOverAModalSheet) {
    ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport QtQuick.Controls\n"
                                       "import Zivazivu.Integrations\nimport Zivazivu.Widgets\n"
                                       "Item { FileDialogHost {}\n  PopupWheelRelay {}\n"
                                       "  Popup { objectName: 'sheet'; modal: true; "
                                       "width: 200; height: 200 } }",
                                       {1000, 800}));
    QObject* sheet = scene.root()->findChild<QObject*>(u"sheet"_s);
    ASSERT_TRUE(sheet);
    QMetaObject::invokeMethod(sheet, "open");
    for (int i = 0; i < 40; ++i) {
        QFile file(folder.filePath(u"poza-%1.jpg"_s.arg(i, 2, 10, QChar(u'0'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto asking = FilePromptHost::instance().ask({{u"*.jpg"_s}, false, {}, u"Alege o poză"_s});
    ASSERT_NO_FATAL_FAILURE(showFolder(folder.path()));
    QQuickItem* list = nullptr;
    ASSERT_TRUE(scene.settleUntil([&] {
        QQuickItem* shown =
            findSceneItem(scene.view(), u"fileDialogListView"_s, SceneSearch::shownOnly);
        if (shown && shown->property("contentHeight").toReal() > shown->height())
            list = shown;
        return list != nullptr;
    }));
    const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    QWheelEvent wheel(at, scene.view().mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&scene.view(), &wheel);
    EXPECT_TRUE(scene.settleUntil([&] { return list->property("contentY").toReal() > 0; }));
    QMetaObject::invokeMethod(&FilePromptHost::instance(), "answer", Q_ARG(QList<QUrl>, {}));
    ASSERT_TRUE(scene.settleUntil([&] { return asking.isReady(); }));
    EXPECT_EQ(scene.warnings(), "");
}

// In either theme every word of the dialog reads on what the dialog draws
// under it: its title, the folder's path, the file names and the labels of
// its name field and filter.
TEST_F(FileDialogWindow, ItsWordsReadOnWhatItDrawsInEitherTheme) {
    QFile file(folder.filePath(u"analize.jpg"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // A window of its own, as the application opens one and then takes
        // the theme it keeps.
        ASSERT_NO_FATAL_FAILURE(openHost());
        scene.setDark(dark);
        auto asking = FilePromptHost::instance().ask({{u"*.jpg"_s}, false, {}, u"Alege o poză"_s});
        ASSERT_NO_FATAL_FAILURE(showFolder(folder.path()));
        QQuickItem* popup = nullptr;
        ASSERT_TRUE(scene.settleUntil([&] {
            for (QQuickItem* row :
                 shownSceneItemsOf(scene.view().contentItem(), "FileDialogDelegate"))
                if (row->property("file").toUrl().toLocalFile().endsWith(u"analize.jpg"_s))
                    popup = sceneAncestorOf(row, "QQuickPopupItem");
            return popup != nullptr;
        }));
        scene.settle();
        const QImage shot = scene.view().grabWindow();
        int words = 0;
        for (QQuickItem* shown : shownSceneItemsOf(popup, "")) {
            const QString text = shown->property("text").toString();
            // A button that cannot be pressed yet may be faint.
            if (!shown->inherits("QQuickText") || text.trimmed().isEmpty() || !shown->isEnabled())
                continue;
            ++words;
            const QRect box =
                shown->mapRectToScene(shown->boundingRect()).toAlignedRect() & shot.rect();
            ASSERT_FALSE(box.isEmpty()) << text.toStdString();
            const QColor ground = groundOf(shot, box);
            EXPECT_GE(contrast(shown->property("color").value<QColor>(), ground), 4.5)
                << text.toStdString() << " on " << ground.name().toStdString();
        }
        EXPECT_GE(words, 5) << "the title, a folder, the file, the labels";
        QMetaObject::invokeMethod(&FilePromptHost::instance(), "answer", Q_ARG(QList<QUrl>, {}));
        ASSERT_TRUE(scene.settleUntil([&] { return asking.isReady(); }));
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
