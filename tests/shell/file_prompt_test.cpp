// What the window's file dialog answers, as the saves and pickers get it.
#include "integrations/file_prompt.h"

#include "support/sync_wait.h"

#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

TEST(FilePromptHost, ANameTypedInTheSaveDialogIsTheLocalFileMeant) {
    const struct {
        const char* name;
        QUrl answered;
        QString file;
    } cases[] = {
        {"a name after the folder", QUrl(u"/tmp/rapoarte/sumar.pdf"_s),
         u"/tmp/rapoarte/sumar.pdf"_s},
        {"an absolute path typed", QUrl(u"/tmp/rapoarte//srv/copii/sumar.pdf"_s),
         u"/srv/copii/sumar.pdf"_s},
        {"the home folder", QUrl(u"/tmp/rapoarte/~/sumar.pdf"_s),
         QDir::homePath() + u"/sumar.pdf"_s},
        {"a folder typed below", QUrl(u"/tmp/rapoarte/2026/../sumar.pdf"_s),
         u"/tmp/rapoarte/sumar.pdf"_s},
        {"a file the dialog chose", QUrl(u"file:///tmp/ales.pdf"_s), u"/tmp/ales.pdf"_s},
    };
    FilePromptHost& host = FilePromptHost::instance();
    host.attach();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto asking = host.ask({{u"*.pdf"_s}, false, QUrl::fromLocalFile(u"/tmp/r.pdf"_s), {}});
        host.answer({c.answered});
        const QList<QUrl> files = syncWait(std::move(asking));
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(files[0].isLocalFile());
        EXPECT_EQ(files[0].toLocalFile(), c.file);
    }
    host.detach();
}

// A dialog that cannot be had refuses while it is being asked, before the
// answer is awaited: that request fails with the reason at once, and the
// next one is asked of the dialog again and gets its files, where every later
// photo button did nothing.
TEST(FilePromptHost, ARefusalWhileAskedFailsThatRequestAndTheNextIsAskedAgain) {
    FilePromptHost& host = FilePromptHost::instance();
    host.attach();
    int requests = 0;
    const QUrl photo = QUrl::fromLocalFile(u"/tmp/poza.png"_s);
    const QMetaObject::Connection dialog =
        QObject::connect(&host, &FilePromptHost::requested, &host, [&] {
            if (++requests == 1)
                host.refuse(u"the file dialog cannot be loaded"_s);
            else
                QTimer::singleShot(0, &host, [&] { host.answer({photo}); });
        });
    std::string refusal;
    try {
        syncWait(host.ask({{u"*.png"_s}, false, {}, {}}));
    } catch (const std::runtime_error& error) {
        refusal = error.what();
    }
    EXPECT_EQ(refusal, "the file dialog cannot be loaded");
    const QList<QUrl> files = syncWait(host.ask({{u"*.png"_s}, false, {}, {}}));
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(files, QList<QUrl>{photo});
    QObject::disconnect(dialog);
    host.detach();
}

} // namespace
