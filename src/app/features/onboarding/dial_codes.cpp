/*
 * Maps countries to calling codes and turns typed phone text into one international number.
 * composeE164() first cuts a repeated dial code, then reduces the rest to national digits, and
 * last checks the length. The order matters: once the zeros are dropped, a "00" prefix can no
 * longer be recognised. The table is built on first use and shared by later lookups.
 */
#include "features/onboarding/dial_codes.h"

namespace zivazivu {
namespace {

QList<std::pair<QString, QString>> buildTable() {
    // Several countries share a code, such as US, CA and JM with 1 or RU and KZ with 7, so a code
    // alone does not identify a country.
    static constexpr std::pair<const char*, const char*> kEntries[] = {
        {"AF", "93"},  {"AL", "355"}, {"DZ", "213"}, {"AD", "376"}, {"AO", "244"}, {"AR", "54"},
        {"AM", "374"}, {"AU", "61"},  {"AT", "43"},  {"AZ", "994"}, {"BD", "880"}, {"BY", "375"},
        {"BE", "32"},  {"BZ", "501"}, {"BJ", "229"}, {"BT", "975"}, {"BO", "591"}, {"BA", "387"},
        {"BW", "267"}, {"BR", "55"},  {"BG", "359"}, {"BF", "226"}, {"KH", "855"}, {"CM", "237"},
        {"CA", "1"},   {"CL", "56"},  {"CN", "86"},  {"CO", "57"},  {"CR", "506"}, {"HR", "385"},
        {"CU", "53"},  {"CY", "357"}, {"CZ", "420"}, {"DK", "45"},  {"EC", "593"}, {"EG", "20"},
        {"SV", "503"}, {"EE", "372"}, {"ET", "251"}, {"FI", "358"}, {"FR", "33"},  {"GE", "995"},
        {"DE", "49"},  {"GH", "233"}, {"GR", "30"},  {"GT", "502"}, {"HT", "509"}, {"HN", "504"},
        {"HU", "36"},  {"IS", "354"}, {"IN", "91"},  {"ID", "62"},  {"IR", "98"},  {"IQ", "964"},
        {"IE", "353"}, {"IL", "972"}, {"IT", "39"},  {"JM", "1"},   {"JP", "81"},  {"JO", "962"},
        {"KZ", "7"},   {"KE", "254"}, {"KW", "965"}, {"KG", "996"}, {"LV", "371"}, {"LB", "961"},
        {"LY", "218"}, {"LT", "370"}, {"LU", "352"}, {"MY", "60"},  {"MX", "52"},  {"MD", "373"},
        {"MC", "377"}, {"MN", "976"}, {"ME", "382"}, {"MA", "212"}, {"NP", "977"}, {"NL", "31"},
        {"NZ", "64"},  {"NI", "505"}, {"NG", "234"}, {"NO", "47"},  {"PK", "92"},  {"PA", "507"},
        {"PY", "595"}, {"PE", "51"},  {"PH", "63"},  {"PL", "48"},  {"PT", "351"}, {"QA", "974"},
        {"RO", "40"},  {"RU", "7"},   {"SA", "966"}, {"RS", "381"}, {"SG", "65"},  {"SK", "421"},
        {"SI", "386"}, {"ZA", "27"},  {"KR", "82"},  {"ES", "34"},  {"LK", "94"},  {"SE", "46"},
        {"CH", "41"},  {"SY", "963"}, {"TW", "886"}, {"TH", "66"},  {"TN", "216"}, {"TR", "90"},
        {"UA", "380"}, {"AE", "971"}, {"GB", "44"},  {"US", "1"},   {"UY", "598"}, {"UZ", "998"},
        {"VE", "58"},  {"VN", "84"},  {"YE", "967"}, {"ZW", "263"},
    };
    QList<std::pair<QString, QString>> table;
    for (const auto& [country, dial] : kEntries)
        table.append({QString::fromLatin1(country), QString::fromLatin1(dial)});
    return table;
}

// Compares with '0' to '9' instead of using QChar::isDigit(), which also accepts the digits of
// other scripts. Spaces, brackets, dashes and "+" are dropped.
QString asciiDigits(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

// What follows an international prefix ("+" or "00") that carries this dial
// code; the text unchanged otherwise.
QString withoutOwnDialCode(const QString& dialCode, const QString& typed) {
    // Trimmed first so that leading spaces do not hide the prefix.
    const QString trimmed = typed.trimmed();
    if (!trimmed.startsWith(u'+') && !trimmed.startsWith(QLatin1String("00")))
        return typed;
    QString digits = asciiDigits(trimmed);
    // The "+" is already gone with the other non-digits, but the two zeros of "00" are digits and
    // must be cut before the dial code can match. For code 40, "0040 712 345 678" becomes
    // 40712345678 and then 712345678.
    if (trimmed.startsWith(QLatin1String("00")))
        digits.remove(0, 2);
    return digits.startsWith(dialCode) ? digits.mid(dialCode.size()) : typed;
}

} // namespace

const QList<std::pair<QString, QString>>& dialCodeTable() {
    // Initialised once, so the returned reference stays valid until the program's static objects
    // are destroyed.
    static const QList<std::pair<QString, QString>> table = buildTable();
    return table;
}

std::optional<QString> dialCodeFor(const QString& countryCode) {
    const QString upper = countryCode.toUpper();
    for (const auto& [country, dial] : dialCodeTable()) {
        if (country == upper)
            return dial;
    }
    return std::nullopt;
}

QString nationalDigits(const QString& text) {
    QString digits = asciiDigits(text);
    qsizetype zeros = 0;
    // Stops at the end of the text, so input of zeros alone gives an empty string.
    while (zeros < digits.size() && digits.at(zeros) == u'0')
        ++zeros;
    return digits.mid(zeros);
}

std::optional<QString> composeE164(const QString& dialCode, const QString& typed) {
    // For code 40, "0712 345 678" and "+40 (0)712 345 678" both give 712345678, since the zeros
    // are dropped after the dial code.
    const QString national = nationalDigits(withoutOwnDialCode(dialCode, typed));
    if (national.size() < 4)
        return std::nullopt;
    const QString full = dialCode + national;
    // The limits count the dial code but not the "+". With code 40, five national digits make 7
    // and are refused, six make 8 and pass, and 13 make 15, the longest accepted.
    if (full.size() < 8 || full.size() > 15)
        return std::nullopt;
    return u'+' + full;
}

} // namespace zivazivu
