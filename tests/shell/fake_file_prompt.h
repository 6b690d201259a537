// Answers the media picker's file requests with files written for the test.
#pragma once

#include "integrations/file_prompt.h"

#include <QDir>
#include <QTemporaryDir>

namespace zivazivu::testing {

class FakeFilePrompt final : public FilePrompt {
public:
    FakeFilePrompt() { FilePrompt::setInstance(this); }
    ~FakeFilePrompt() override { FilePrompt::setInstance(nullptr); }

    QCoro::Task<QList<QUrl>> ask(FileRequest request) override {
        requests.append(std::move(request));
        co_return QList<QUrl>(answer);
    }

    // A file of `size` bytes in the test's folder, chosen next.
    QString choose(const QString& name, qint64 size) {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(size, 'x'));
        file.close();
        answer.append(QUrl::fromLocalFile(path));
        return path;
    }

    QTemporaryDir folder;
    QList<QUrl> answer;
    QList<FileRequest> requests;
};

} // namespace zivazivu::testing
