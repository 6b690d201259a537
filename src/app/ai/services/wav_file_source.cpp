/*
 * Plays a WAV file as if it were being recorded. The constructor reads the whole file, lets
 * wavSamples() check it and extract the samples, and schedules the first chunk; from then on
 * next() hands one chunk to the sink and schedules itself again. The playback has no end of its
 * own and runs until the source is destroyed.
 */
#include "ai/services/wav_file_source.h"

#include "ai/services/pcm_audio.h"
#include "core/clock.h"

#include <QFile>
#include <QtEndian>

namespace zivazivu {
namespace {

// 32000 / 1000 * 100 = 3200 bytes, which is 1600 samples.
constexpr qsizetype kChunkBytes = kPcmBytesPerSecond / 1000 * WavFileSource::kChunkMs;

quint32 u32At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 u16At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

QByteArray wavSamples(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        throw WavFormatError("not a RIFF WAVE file");
    bool formatSeen = false;
    qsizetype offset = 12;
    while (offset + 8 <= file.size()) {
        const QByteArray id = file.mid(offset, 4);
        const qsizetype size = u32At(file, offset + 4);
        const qsizetype body = offset + 8;
        if (size > file.size() - body)
            throw WavFormatError("a chunk runs past the end of the file");
        if (id == "fmt ") {
            // The size test comes first, so the field reads that follow, the last ending at byte
            // 16, stay inside the chunk.
            if (size < 16 || u16At(file, body) != 1 || u16At(file, body + 2) != 1 ||
                u32At(file, body + 4) != kPcmSampleRate || u16At(file, body + 14) != 16)
                throw WavFormatError("not PCM, 16 kHz, mono, 16-bit");
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen)
                throw WavFormatError("samples before the format");
            return file.mid(body, size);
        }
        // RIFF chunks are padded to an even length that their size leaves out: a body at 20 with
        // size 5 puts the next chunk at 26.
        offset = body + size + (size % 2);
    }
    throw WavFormatError("no samples");
}

WavFileSource::WavFileSource(const QString& path, Sink sink, Clock& clock)
    : m_sink(std::move(sink))
    , m_clock(clock) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw WavFormatError("cannot open the file");
    m_samples = wavSamples(file.readAll());
    m_call = m_clock.callAfter(std::chrono::milliseconds(kChunkMs), [this] { next(); });
}

WavFileSource::~WavFileSource() = default;

void WavFileSource::next() {
    QByteArray chunk = m_samples.mid(m_offset, kChunkBytes);
    m_offset += chunk.size();
    // The last chunk is filled up with silence, and once the samples are used up each chunk is
    // silence throughout. 7000 bytes give 3200, 3200, then 600 plus 2600 zeros.
    if (chunk.size() < kChunkBytes)
        chunk.append(kChunkBytes - chunk.size(), '\0');
    // Scheduled before the sink runs, so the time the sink takes is not added to the interval, and
    // no member is used after the sink returns.
    m_call = m_clock.callAfter(std::chrono::milliseconds(kChunkMs), [this] { next(); });
    m_sink(chunk);
}

} // namespace zivazivu
