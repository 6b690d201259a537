// Dictation's audio: raw mono 16-bit little-endian samples at 16 kHz, their
// loudness and the WAV file that carries them to the transcriber.
#pragma once

#include <QByteArray>

namespace zivazivu {

inline constexpr int kPcmSampleRate = 16000;
inline constexpr int kPcmBytesPerSecond = kPcmSampleRate * 2;

// A 44-byte header, then the samples unchanged.
QByteArray pcm16ToWav(const QByteArray& samples);

// 0 to 1: the mean square of the samples, times 40, so that a steady 0.158
// of full scale already reads as full.
double pcmLevel(const QByteArray& samples);

} // namespace zivazivu
