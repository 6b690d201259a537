// The demo's photos for a scan, rendered for the project: medicine boxes, a
// supplement, a formula tin, a product the register does not know, a lab
// report, a prescription and a discharge note. Text the stand-in's reader
// (tesseract) reads back; colours its box colours come from.
#pragma once

#include <QString>
#include <QStringList>

namespace zivazivu::standin {

// Writes the photos as PNG files into `folder`; their file names. Needs a
// QGuiApplication for the fonts.
QStringList writeScanDemoPhotos(const QString& folder);

} // namespace zivazivu::standin
