// The AI server's "/ai/transcribe": a multipart field "audio" holding a WAV
// of 16 kHz mono 16-bit samples, whose header must say so and whose two
// sizes must match the file; Debian's pocketsphinx (English model) reads it
// from a file in a temporary folder of its own, started without a shell.
#pragma once

#include "standin/router.h"

#include <QByteArray>

namespace zivazivu::standin {

// Whether the file is the 44-byte-header WAV dictation sends.
bool isDictationWav(const QByteArray& wav);

void addTranscribeRoute(Router& router);

} // namespace zivazivu::standin
