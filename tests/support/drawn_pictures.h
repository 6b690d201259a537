// Pictures drawn for tests that upload photos: a line of text, as a
// photographed page reads, and a plate no reader knows.
#pragma once

#include <QByteArray>
#include <QString>

namespace zivazivu::testing {

// A small white PNG with `text` in black; blank for an empty text.
QByteArray textPicture(const QString& text);
// A JPEG of a plate with a dish on it, drawn anew.
QByteArray drawnPlate();

} // namespace zivazivu::testing
