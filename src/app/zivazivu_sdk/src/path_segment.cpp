/*
 * Percent-encodes text into plain ASCII, so "a/b" becomes "a%2Fb".
 */
#include "zivazivu_sdk/src/path_segment.h"

#include <QUrl>

namespace zivazivu::sdk {

QString pathSegment(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace zivazivu::sdk
