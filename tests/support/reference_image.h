// Screenshots compared with their kept references, so that a change of look
// is seen. ZIVAZIVU_UPDATE_REFERENCES=1 rewrites the references from what is
// drawn now.
#pragma once

#include <QImage>
#include <QString>

namespace zivazivu::testing {

// The share of pixels whose colour moved by more than a small tolerance; 1
// when the sizes differ.
double changedShare(const QImage& actual, const QImage& reference);

// Fails the test when `image` differs from the reference at `path` (relative
// to the source tree) by more than half a percent of its pixels.
void expectLooksLikeReference(const QImage& image, const QString& path);

} // namespace zivazivu::testing
