#include "standin/media_reader.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zivazivu::standin {
namespace {

QString run(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // Tesseract's OpenMP threads spin against each other on a busy machine:
    // one page reads in a fraction of a second on one thread, seconds on many.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start();
    if (!process.waitForFinished(int(std::chrono::milliseconds(kReadLimit).count()))) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

QString readMediaText(const QByteArray& bytes, const QString& mime) {
    const bool pdf = mime.toLower() == u"application/pdf";
    const bool image = mime.toLower().startsWith(u"image/");
    if (!pdf && !image)
        return {};
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    // A fixed name: nothing of the client's file name reaches the command.
    const QString input =
        folder.filePath(pdf ? QStringLiteral("input.pdf") : QStringLiteral("input.img"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    if (pdf)
        return run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-q"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), input,
                    QStringLiteral("-")});
    return run(QStringLiteral("tesseract"),
               {input, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("ron+eng")});
}

} // namespace zivazivu::standin
