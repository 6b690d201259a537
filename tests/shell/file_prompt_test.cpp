// What the window's file dialog answers, as the saves and pickers get it.
#include "integrations/file_prompt.h"

#include "support/sync_wait.h"

#include <QDir>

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

} // namespace
