/*
 * Chooses the singular, the bare plural or the plural with "de" from the count and its last two
 * digits.
 */
#include "standin/romanian_counts.h"

namespace zivazivu::standin {

QString romanianCount(qint64 count, const QString& one, const QString& many) {
    if (count == 1)
        return QStringLiteral("1 ") + one;
    const qint64 rest = count % 100;
    // Zero is tested on the whole count: 100 also leaves 0, but takes "de", while 101 to 119 stay
    // bare.
    const bool bare = count == 0 || (rest >= 1 && rest <= 19);
    return QString::number(count) + (bare ? QStringLiteral(" ") : QStringLiteral(" de ")) + many;
}

} // namespace zivazivu::standin
