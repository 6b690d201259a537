// The entry backdrop's painted ribbons, kept in the cache folder from one
// start to the next: painting and blurring them takes the pool 80 ms and
// more a picture, which the splash's and the chooser's first frames waited
// for; reading one back takes a few. A picture is found by the bytes that
// describe its look and size; a missing, short or foreign file is a miss.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace zivazivu::KeptRibbons {

// Raised whenever the ribbons are painted differently, so that a picture
// kept by an earlier build is not shown again.
inline constexpr int kPaintingVersion = 2;

// The folder the pictures are kept in, under the user's cache folder.
QString folder();

// Both run on any thread. A look already kept is not written again, and
// only the latest pictures are kept.
std::optional<QImage> read(const QByteArray& look);
void keep(const QByteArray& look, const QImage& picture);

} // namespace zivazivu::KeptRibbons
