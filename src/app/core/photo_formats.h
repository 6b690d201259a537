// Photos are read only by the decoders of the formats cameras and phones
// write: JPEG, PNG, WebP, and HEIF/HEIC or AVIF where their plug-ins are
// installed. Any other installed plug-in (TIFF, TGA, SVG, ...) would parse
// bytes from a server or a picked file that it was never meant for.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QImageReader;

namespace zivazivu {

// The format of a photo's bytes by their signature, as the image reader
// names it, when it is an allowed one and installed; empty otherwise.
QByteArray photoFormatOf(QByteArrayView bytes);

// Sets the reader to decode its device's bytes as their photo format and
// nothing else; for bytes of any other format it reads nothing, and false
// is returned.
bool limitToPhotoFormats(QImageReader& reader);

} // namespace zivazivu
