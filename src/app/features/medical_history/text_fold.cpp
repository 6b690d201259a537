/*
 * Lower-cases text and cuts off its first grapheme with ICU in the root locale, copying the
 * QString's UTF-16 units into an ICU string first.
 */
#include "features/medical_history/text_fold.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace zivazivu {

namespace {

icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()),
                              int32_t(text.size()));
}

} // namespace

QString rootLower(const QString& text) {
    // Plain ASCII lower-cases the same everywhere, without ICU's round trip.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    icu::UnicodeString lower = toIcu(text);
    lower.toLower(icu::Locale::getRoot());
    // The length is taken from the result because lower-casing can change it: "İ" is one unit
    // before and two after.
    return QString(reinterpret_cast<const QChar*>(lower.getBuffer()), lower.length());
}

QString firstGrapheme(const QString& text) {
    if (text.isEmpty())
        return text;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> graphemes(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without a break iterator this cuts one code point, keeping a surrogate pair whole but
    // dropping any combining marks.
    if (U_FAILURE(status))
        return text.left(text.at(0).isHighSurrogate() ? 2 : 1);
    const icu::UnicodeString source = toIcu(text);
    // The iterator works on this string, so it must stay alive and unchanged until next() has run.
    graphemes->setText(source);
    graphemes->first();
    // ICU counts boundaries in UTF-16 units, as QString does, so the offset needs no conversion.
    return text.left(graphemes->next());
}

} // namespace zivazivu
