/*
 * Wraps dictation samples in a WAV header and measures their loudness. The header's integers go
 * through putU16 and putU32, which write little-endian bytes whatever the host's byte order.
 */
#include "ai/services/pcm_audio.h"

#include <QtEndian>

#include <algorithm>

namespace zivazivu {
namespace {

void putU32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putU16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray pcm16ToWav(const QByteArray& samples) {
    const auto size = static_cast<quint32>(samples.size());
    QByteArray wav;
    wav.reserve(44 + samples.size());
    wav.append("RIFF", 4);
    // The RIFF size counts what follows this field: the 44 header bytes less the first 8, plus the
    // samples. 3200 sample bytes give 3236.
    putU32(wav, size + 36);
    wav.append("WAVEfmt ", 8);
    putU32(wav, 16);
    putU16(wav, 1);
    putU16(wav, 1);
    putU32(wav, kPcmSampleRate);
    putU32(wav, kPcmBytesPerSecond);
    putU16(wav, 2);
    putU16(wav, 16);
    wav.append("data", 4);
    putU32(wav, size);
    wav.append(samples);
    return wav;
}

double pcmLevel(const QByteArray& samples) {
    const qsizetype count = samples.size() / 2;
    if (count < 1)
        return 0;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double sample = qFromLittleEndian<qint16>(samples.constData() + 2 * i) / 32768.0;
        sum += sample * sample;
    }
    // A steady 0.1 of full scale gives 0.01 * 40 = 0.4; at 0.5 the result of 10 is clamped to 1.
    return std::clamp(sum / static_cast<double>(count) * 40, 0.0, 1.0);
}

} // namespace zivazivu
