/*
 * Changes letter case through ICU under a locale tag; the overloads without a tag use the
 * application's own.
 */
#include "l10n/letter_case.h"

#include "l10n/icu_locale.h"
#include "l10n/t.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace zivazivu {
namespace {

// The length of the first grapheme, in UTF-16 units.
qsizetype firstGraphemeLength(const icu::UnicodeString& text) {
    // The text must not be empty, since `next` would then return -1. If ICU gives no iterator, one
    // code point is taken: two units for a surrogate pair, otherwise one.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> graphemes(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return text.moveIndex32(0, 1);
    graphemes->setText(text);
    return graphemes->next();
}

} // namespace

QString upperCased(const QString& text, const QString& tag) {
    icu::UnicodeString upper = toIcu(text);
    upper.toUpper(formattingLocale(tag));
    return fromIcu(upper);
}

QString capitalized(const QString& text, const QString& tag) {
    if (text.isEmpty())
        return text;
    const icu::UnicodeString source = toIcu(text);
    const qsizetype end = firstGraphemeLength(source);
    // Only the first grapheme is title-cased, because ICU would otherwise capitalise each word:
    // "new message here" becomes "New message here". Both strings are UTF-16, so `end` cuts them
    // at the same place.
    icu::UnicodeString first(source, 0, int32_t(end));
    first.toTitle(nullptr, formattingLocale(tag), U_TITLECASE_NO_LOWERCASE);
    return fromIcu(first) + text.mid(end);
}

QString upperCased(const QString& text) {
    return upperCased(text, appLocaleTag());
}

QString capitalized(const QString& text) {
    return capitalized(text, appLocaleTag());
}

} // namespace zivazivu
