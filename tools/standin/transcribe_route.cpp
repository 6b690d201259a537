/*
 * Turns a posted dictation into text. The route identifies the caller, takes the first form part
 * named "audio", has its header checked by isDictationWav, and passes the bytes to recognise,
 * which runs an external program on a temporary copy. Failures travel as HttpError, thrown before
 * the 200 answer is written, so a request gets either the text or an error.
 */
#include "standin/transcribe_route.h"

#include "standin/caller.h"
#include "standin/json_io.h"
#include "standin/media_library.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

namespace zivazivu::standin {
namespace {

constexpr int kRecogniserMs = 60000;

// Reads without a bounds check, so the caller must know that four bytes follow `at`;
// isDictationWav makes sure by testing for 44 bytes first.
quint32 u32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

QString recognise(const QByteArray& wav) {
    const QString program =
        QStandardPaths::findExecutable(QStringLiteral("pocketsphinx_continuous"));
    if (program.isEmpty())
        throw HttpError(503, {{"detail", "transcription_unavailable"}});
    // Declared before the file and the process, so it is destroyed after them, also when an
    // exception leaves the function.
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("dictare.wav")));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
        throw HttpError(500, {{"detail", "cannot_store_audio"}});
    // Closing flushes buffered samples to disk; otherwise the recogniser could read a file without
    // its end.
    file.close();
    QProcess recogniser;
    recogniser.setProgram(program);
    recogniser.setArguments({QStringLiteral("-infile"), file.fileName(), QStringLiteral("-logfn"),
                             QStringLiteral("/dev/null")});
    recogniser.setStandardErrorFile(QProcess::nullDevice());
    recogniser.start();
    // The wait also fails when the program could not start. After a timeout, the kill and second
    // wait end the process before its folder is removed.
    if (!recogniser.waitForFinished(kRecogniserMs) ||
        recogniser.exitStatus() != QProcess::NormalExit || recogniser.exitCode() != 0) {
        recogniser.kill();
        recogniser.waitForFinished();
        throw HttpError(500, {{"detail", "transcription_failed"}});
    }
    return QString::fromUtf8(recogniser.readAllStandardOutput()).simplified();
}

} // namespace

bool isDictationWav(const QByteArray& wav) {
    if (wav.size() < 44)
        return false;
    const auto size = static_cast<quint32>(wav.size());
    // One second of sound is 32000 data bytes: the file has 32044, the size at 4 must say 32036
    // and the one at 40 must say 32000. A further chunk before "data" fails the test, since "data"
    // must stand at 36.
    return wav.startsWith("RIFF") && u32(wav, 4) == size - 8 && wav.mid(8, 8) == "WAVEfmt " &&
           u32(wav, 16) == 16 && u16(wav, 20) == 1 && u16(wav, 22) == 1 && u32(wav, 24) == 16000 &&
           u32(wav, 28) == 32000 && u16(wav, 32) == 2 && u16(wav, 34) == 16 &&
           wav.mid(36, 4) == "data" && u32(wav, 40) == size - 44;
}

void addTranscribeRoute(Router& router) {
    router.add("POST", QStringLiteral("/ai/transcribe"),
               [](http::Exchange& exchange, const PathParams&) {
                   requireCaller(exchange.request());
                   for (const FormPart& part : formParts(exchange.request())) {
                       if (part.name != "audio")
                           continue;
                       if (!isDictationWav(part.data))
                           throw HttpError(
                               400, {{"detail", "audio must be a 16 kHz mono 16-bit PCM WAV"}});
                       respondJson(exchange, 200, {{"text", toJson(recognise(part.data))}});
                       return;
                   }
                   throw HttpError(400, {{"detail", "no audio field"}});
               });
}

} // namespace zivazivu::standin
