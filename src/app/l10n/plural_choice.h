// Which written form of a plural message a count takes.
#pragma once

#include <QString>

#include <array>

namespace zivazivu {

enum class PluralForm { Zero, One, Two, Few, Many, Other };
inline constexpr std::size_t pluralFormCount = 6;

// What a message writes: which forms exist, and whether its one form serves
// every count of its category. A one form without the count beside forms with
// it is a fixed "1 page" that stands for 1 alone; a message no form of which
// shows the count is a word set after a figure drawn apart, whose one form
// serves 21 as well as 1.
struct WrittenForms {
    std::array<bool, pluralFormCount> present{};
    bool oneServesItsCategory = true;
};

// The CLDR cardinal category of the whole number `n` in `language`; a
// language without rules gives Other.
PluralForm cldrPluralCategory(const QString& language, int n);
// The category of a number as written with its fraction digits: 1.5 is not
// 1, and in most languages takes a form of its own.
PluralForm cldrPluralCategory(const QString& language, double n);

// Exact 0, 1 and 2 take their own written forms first; otherwise the category
// decides, a missing form falling back to other (two to few, then other). A
// negative count takes the category its language's catalogue gives it.
PluralForm choosePluralForm(const QString& language, int n, const WrittenForms& forms);
// A whole number as above; a fraction by its category.
PluralForm choosePluralForm(const QString& language, double n, const WrittenForms& forms);

} // namespace zivazivu
