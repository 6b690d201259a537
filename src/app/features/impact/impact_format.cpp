/*
 * Turns cents and month periods into text for a locale, and typed text back into numbers. Money
 * stays in integers or exact decimal text both ways, so no binary rounding creeps in. The writers
 * fall back to plainer text when they cannot format; the readers return no value, which their
 * callers must handle.
 */
#include "features/impact/impact_format.h"

#include "core/deployment_settings.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QDate>
#include <QStringList>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <limits>

namespace zivazivu {

namespace {

// ASCII digits only, and empty text does not count. The readers depend on this when they subtract
// '0' from a character.
bool isDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Takes either case, as formatMoney() raises the code to capitals before giving it to ICU.
bool isCurrencyCode(const QString& code) {
    return code.size() == 3 && std::all_of(code.begin(), code.end(), [](QChar c) {
               return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
           });
}

// The exact decimal text of cents ÷ 100, without going through a double.
std::string decimalOf(qint64 cents) {
    const bool negative = cents < 0;
    // Negated as unsigned, because the lowest qint64 has no positive counterpart and negating it
    // signed would overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    std::string text = std::to_string(magnitude / 100);
    // 1200 gives "12", 1250 gives "12.50" and 1005 gives "10.05": both places are written, so the
    // zero after the point is not lost.
    if (magnitude % 100 != 0) {
        const quint64 fraction = magnitude % 100;
        text += '.';
        text += char('0' + fraction / 10);
        text += char('0' + fraction % 10);
    }
    return negative ? '-' + text : text;
}

// Both sides hold UTF-16, so the buffer is copied as it is, with its length given because it need
// not end in a null.
QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

QString formatMoney(qint64 cents, const QString& currency, const QString& localeTag) {
    const QString tag = localeTag.isEmpty() ? appLocaleTag() : localeTag;
    const bool whole = cents % 100 == 0;
    auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(tag.toUtf8().constData()))
                         .precision(whole ? icu::number::Precision::integer()
                                          : icu::number::Precision::fixedFraction(2));
    // ICU calls do nothing once the status holds a failure, so the single check after formatting
    // covers the currency unit as well.
    UErrorCode status = U_ZERO_ERROR;
    const bool coded = isCurrencyCode(currency);
    if (coded) {
        const std::u16string code = currency.toUpper().toStdU16String();
        formatter = formatter.unit(icu::CurrencyUnit(code.c_str(), status))
                        .unitWidth(UNUM_UNIT_WIDTH_ISO_CODE);
    }
    const std::string decimal = decimalOf(cents);
    const icu::UnicodeString text =
        formatter.formatDecimal(icu::StringPiece(decimal.data(), int32_t(decimal.size())), status)
            .toString(status);
    // Falls back to the bare decimal with a point, such as "12.50 EUR", whatever the locale.
    if (U_FAILURE(status))
        return QString::fromStdString(decimal) + (currency.isEmpty() ? QString() : u' ' + currency);
    const QString written = fromIcu(text);
    // With a three-letter code ICU has already written the currency, so adding it here would show
    // it twice.
    return coded || currency.isEmpty() ? written : written + u' ' + currency;
}

QString monthLabel(const QString& period, const QString& localeTag) {
    const QStringList parts = period.split(u'-');
    if (parts.size() != 2)
        return period;
    bool monthRead = false;
    // A month out of range is pulled to the nearest one, so "2025-13" reads as December; one that
    // is no number becomes January below.
    const int month = std::clamp(parts[1].toInt(&monthRead), 1, 12);
    bool yearRead = false;
    const int year = parts[0].toInt(&yearRead);
    if (!yearRead || year < 1 || year > 9999)
        return period;
    const LocaleFormat format =
        localeTag.isEmpty() ? LocaleFormat::current() : LocaleFormat(localeTag);
    return format.skeleton(QDate(year, monthRead ? month : 1, 1), QStringLiteral("yMMMM"));
}

// "12,345" splits into 12 and 345: 1200 + 30 + 4, and the third digit 5 rounds it up to 1235.
// Either side may be missing, so ",5" is 50 and "5," is 500, but not both.
std::optional<qint64> readAmountCents(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype separator = -1;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (trimmed.at(i) != u',' && trimmed.at(i) != u'.')
            continue;
        // A second separator is refused, so grouped amounts such as "1.000,50" are not read.
        if (separator >= 0)
            return std::nullopt;
        separator = i;
    }
    const QStringView units =
        separator < 0 ? QStringView(trimmed) : QStringView(trimmed).first(separator);
    const QStringView fraction =
        separator < 0 ? QStringView() : QStringView(trimmed).sliced(separator + 1);
    // Nine digits of units keep the cents far below the limit of qint64, so the sums below cannot
    // overflow.
    if (units.size() > 9 || (units.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    if ((!units.isEmpty() && !isDigits(units)) || (!fraction.isEmpty() && !isDigits(fraction)))
        return std::nullopt;
    qint64 cents = (units.isEmpty() ? 0 : units.toLongLong()) * 100;
    // Two places kept, the third rounds.
    for (int place = 0; place < 2 && place < fraction.size(); ++place)
        cents += (fraction.at(place).unicode() - u'0') * (place == 0 ? 10 : 1);
    // Only the third digit decides, and the carry may reach the units: "0.995" gives 99 + 1 = 100.
    if (fraction.size() > 2 && fraction.at(2) >= u'5')
        ++cents;
    return cents;
}

std::optional<int> readWholeNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!isDigits(trimmed))
        return std::nullopt;
    // Digits alone may still be too large: "2147483648" passes the check above but does not fit an
    // int.
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString webSiteName() {
    return DeploymentSettings::instance().webSiteName;
}

} // namespace zivazivu
