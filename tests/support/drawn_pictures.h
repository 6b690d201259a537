// Pictures drawn for tests that upload photos: a line of text, as a
// photographed page reads, and a plate no reader knows.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace zivazivu::testing {

// A small white PNG with `text` in black; blank for an empty text.
QByteArray textPicture(const QString& text);
// A JPEG of a plate with a dish on it, drawn anew.
QByteArray drawnPlate();
// A JPEG as a phone takes a page: a white sheet on a brown desk, `lines`
// dark lines of words spaced evenly from 8 % to 92 % of the height, and the
// sensor's grain over everything (other grain for each seed). A column
// through the middle of the width crosses every line.
QByteArray phonePhoto(QSize size, int lines, quint32 seed);

} // namespace zivazivu::testing
