#include "l10n/plural_choice.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <cmath>
#include <limits>
#include <memory>

namespace zivazivu {
namespace {

// Rules are built once per language; catalogues of any thread may ask.
const icu::PluralRules* rulesFor(const QString& language) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<icu::PluralRules>> cache;
    QMutexLocker lock(&mutex);
    auto found = cache.find(language);
    if (found == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::shared_ptr<icu::PluralRules> rules(
            icu::PluralRules::forLocale(icu::Locale(language.toUtf8().constData()), status));
        if (U_FAILURE(status))
            rules.reset();
        found = cache.insert(language, rules);
    }
    return found->get();
}

PluralForm formOfKeyword(const icu::UnicodeString& keyword) {
    if (keyword == u"zero")
        return PluralForm::Zero;
    if (keyword == u"one")
        return PluralForm::One;
    if (keyword == u"two")
        return PluralForm::Two;
    if (keyword == u"few")
        return PluralForm::Few;
    if (keyword == u"many")
        return PluralForm::Many;
    return PluralForm::Other;
}

bool has(const WrittenForms& forms, PluralForm form) {
    return forms.present[static_cast<std::size_t>(form)];
}

// How a language's catalogue reads a count below zero. ICU classes it by its
// absolute value, which most catalogues keep; these write it in the other form.
bool negativeTakesOther(const QString& language) {
    static const QStringList languages{u"hi"_qs, u"hu"_qs, u"it"_qs, u"ja"_qs,
                                       u"ko"_qs, u"sk"_qs, u"tr"_qs, u"zh"_qs};
    return languages.contains(language);
}

// Arabic classes a count by its last two digits taken as 0 to 99, so -1 reads
// as 99; a number above 99 with those digits asks ICU the same question
// without ever meeting the exact 0, 1 and 2.
bool negativeByRemainder(const QString& language) {
    return language == u"ar";
}

PluralForm categoryOf(const QString& language, int n) {
    if (n >= 0)
        return cldrPluralCategory(language, n);
    if (negativeTakesOther(language))
        return PluralForm::Other;
    if (negativeByRemainder(language))
        return cldrPluralCategory(language, 100 + (n % 100 + 100) % 100);
    return cldrPluralCategory(language, n);
}

// The form a category takes where its own is missing: other, two falling
// back to few first; a one form that stands for 1 alone serves no other count.
PluralForm writtenFormOf(PluralForm category, const WrittenForms& forms) {
    switch (category) {
    case PluralForm::One:
        return has(forms, category) && forms.oneServesItsCategory ? category : PluralForm::Other;
    case PluralForm::Two:
        if (has(forms, category))
            return category;
        return has(forms, PluralForm::Few) ? PluralForm::Few : PluralForm::Other;
    default:
        return has(forms, category) ? category : PluralForm::Other;
    }
}

} // namespace

PluralForm cldrPluralCategory(const QString& language, int n) {
    const icu::PluralRules* rules = rulesFor(language);
    return rules ? formOfKeyword(rules->select(static_cast<int32_t>(n))) : PluralForm::Other;
}

PluralForm cldrPluralCategory(const QString& language, double n) {
    const icu::PluralRules* rules = rulesFor(language);
    return rules ? formOfKeyword(rules->select(n)) : PluralForm::Other;
}

PluralForm choosePluralForm(const QString& language, int n, const WrittenForms& forms) {
    if (n == 0 && has(forms, PluralForm::Zero))
        return PluralForm::Zero;
    if (n == 1 && has(forms, PluralForm::One))
        return PluralForm::One;
    if (n == 2 && has(forms, PluralForm::Two))
        return PluralForm::Two;
    return writtenFormOf(categoryOf(language, n), forms);
}

PluralForm choosePluralForm(const QString& language, double n, const WrittenForms& forms) {
    if (n == std::trunc(n) && std::abs(n) <= std::numeric_limits<int>::max())
        return choosePluralForm(language, static_cast<int>(n), forms);
    return writtenFormOf(cldrPluralCategory(language, n), forms);
}

} // namespace zivazivu
