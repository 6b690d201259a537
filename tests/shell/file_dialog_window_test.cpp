// The window's file dialog answering a save: it proposes the file's name,
// and the name or path typed in its name field is the file the save gets.
#include "integrations/file_prompt.h"

#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/sync_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

class FileDialogWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

TEST_F(FileDialogWindow, ASaveProposesItsNameAndGoesWhereANameOrPathWasTyped) {
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(
        "import QtQuick\nimport Zivazivu.Integrations\nItem { FileDialogHost {} }", {1000, 800}));
    QTemporaryDir folder;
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
        if (!c.typed.isEmpty())
            field->setProperty("text", c.typed);
        QMetaObject::invokeMethod(field, "accepted");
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
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(
        "import QtQuick\nimport Zivazivu.Integrations\nItem { FileDialogHost {} }", {1000, 800}));
    QTemporaryDir folder;
    for (const char* name : {"analize.jpg", "reteta.PNG", "notite.md", "jurnal.log"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"scanari"_s));
    auto asking =
        FilePromptHost::instance().ask({{u"*.jpg"_s, u"*.png"_s}, false, {}, u"Alege o poză"_s});
    QObject* dialog = nullptr;
    ASSERT_TRUE(scene.settleUntil([&] {
        for (QObject* shown : scene.view().findChildren<QObject*>())
            if (QByteArray(shown->metaObject()->className()).startsWith("QQuickFileDialog_"))
                dialog = shown;
        return dialog != nullptr;
    }));
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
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
    QMetaObject::invokeMethod(&FilePromptHost::instance(), "answer", Q_ARG(QList<QUrl>, {}));
    ASSERT_TRUE(scene.settleUntil([&] { return asking.isReady(); }));
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
