/*
 * Derives the one or two capital initials shown for a name, and the ring's insets from the
 * avatar's size. Names are split on whitespace and then into ICU grapheme clusters, so a letter
 * stays together with its combining marks. A middle dot stands in when no initial can be found.
 */
#include "widgets/avatar_initials.h"

#include <QRegularExpression>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

namespace zivazivu {
namespace {

const QString kDot = QStringLiteral("\u00B7");

bool isLetter(char32_t c) {
    return u_isalpha(static_cast<UChar32>(c));
}
bool isMark(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

// The grapheme clusters of `text`, each as its own string.
QStringList graphemes(const QString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    QStringList result;
    if (U_FAILURE(status))
        return result;
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(text.utf16()),
                                    static_cast<int32_t>(text.size()));
    // The iterator refers to `source` without copying it, so `source` must outlive the loop.
    // Boundaries are UTF-16 offsets, which match QString's indices.
    it->setText(source);
    for (int start = it->first(), end = it->next(); end != icu::BreakIterator::DONE;
         start = end, end = it->next())
        result.append(text.mid(start, end - start));
    return result;
}

char32_t firstCodePoint(const QString& grapheme) {
    return grapheme.toUcs4().value(0);
}

// A letter with any combining marks it carries.
bool isLetterCluster(const QString& grapheme) {
    const QList<uint> points = grapheme.toUcs4();
    return !points.isEmpty() && isLetter(points.first()) &&
           std::all_of(points.begin() + 1, points.end(), [](uint c) { return isMark(c); });
}

} // namespace

QString avatarInitials(const QString& name) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList parts = name.trimmed().split(spaces, Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.first() == QStringLiteral("---"))
        return kDot;
    const QStringList first = graphemes(parts.first());
    // Leading punctuation or digits are skipped, so "(Jan" gives "J".
    const auto letter = std::find_if(first.begin(), first.end(),
                                     [](const QString& g) { return isLetter(firstCodePoint(g)); });
    if (letter == first.end())
        return kDot;
    QString initials = *letter;
    if (parts.size() >= 2) {
        const QStringList last = graphemes(parts.last());
        // The last word counts only if it is letters throughout: "Jan Novák" gives "JN", but "Jan
        // 2nd" gives just "J".
        if (std::all_of(last.begin(), last.end(), isLetterCluster))
            initials += last.first();
    }
    return initials.toUpper();
}

RingInsets avatarRingInsets(double size, bool ringShown) {
    if (!ringShown)
        return {0, 0};
    // Proportional between limits: size 40 gives 2.4 and 1.4, size 20 is raised to 1.5 and 1, size
    // 100 is capped at 5 and 3.
    return {std::clamp(0.06 * size, 1.5, 5.0), std::clamp(0.035 * size, 1.0, 3.0)};
}

} // namespace zivazivu
