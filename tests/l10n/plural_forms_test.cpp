// Every plural message of every language, read with the counts that meet each
// CLDR category: a category the language gives a count must have its form.
#include "l10n/app_localizations.h"
#include "l10n/catalogue_table.h"
#include "l10n/plural_choice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

using namespace zivazivu;

namespace {

constexpr std::array counts{0, 1, 2, 3, 5, 11, 21, 22, 25, 101};
const char* const formNames[pluralFormCount] = {"zero", "one", "two", "few", "many", "other"};

QJsonArray messagesOf(const QString& language) {
    QFile file(QStringLiteral(":/zivazivu/l10n/catalogue/%1.json").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object().value(u"messages").toArray();
}

bool showsCount(const QJsonValue& form) {
    const QJsonArray pieces = form.toArray();
    return std::any_of(pieces.begin(), pieces.end(), [](const QJsonValue& piece) {
        return piece.isDouble() && piece.toInt() == 0;
    });
}

// The form a count must find written: its own exact form for 0, 1 and 2 where
// one is written, else its category's. A one form that writes the numeral as
// a word ("1 page") serves 1 alone; 0 may then read the other form, as French
// and Portuguese write it, but no other count may. A word set after a figure
// shows the count in no form, and its one form serves the whole category.
std::optional<QString> missingForm(const QJsonObject& forms, const QString& language, int n) {
    static const std::array exact{"zero", "one", "two"};
    if (n <= 2 && forms.contains(QLatin1String(exact[static_cast<std::size_t>(n)])))
        return std::nullopt;
    const PluralForm category = cldrPluralCategory(language, n);
    const QString name = QLatin1String(formNames[static_cast<std::size_t>(category)]);
    if (!forms.contains(name))
        return name;
    const bool unitWord = std::none_of(forms.begin(), forms.end(), showsCount);
    if (category == PluralForm::One && n != 0 && !unitWord && !showsCount(forms.value(name)))
        return name + u" showing the count"_qs;
    return std::nullopt;
}

class PluralForms : public ::testing::TestWithParam<QString> {};

TEST_P(PluralForms, ReadEveryCountItsLanguageWrites) {
    const QString& language = GetParam();
    const auto table = CatalogueTable::forLanguage(language);
    const QJsonArray messages = messagesOf(language);
    int plurals = 0;
    for (qsizetype index = 0; index < messages.size(); ++index) {
        if (!messages[index].isObject())
            continue;
        ++plurals;
        const QJsonObject forms = messages[index].toObject();
        for (const int n : counts) {
            if (const auto missing = missingForm(forms, language, n)) {
                ADD_FAILURE() << language.toStdString() << ": message " << index << " writes no "
                              << missing->toStdString() << " form for " << n;
                continue;
            }
            const QString text = table->plural(int(index), n, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs});
            EXPECT_FALSE(text.trimmed().isEmpty()) << language.toStdString() << " " << index;
        }
    }
    EXPECT_GT(plurals, 30) << "the plural messages were found";
}

// A fraction takes the category CLDR gives the number as written with its
// digits; a whole number given as a double reads as that whole number.
TEST(FractionalPluralForms, AFractionTakesItsOwnCategory) {
    WrittenForms all;
    all.present.fill(true);
    WrittenForms oneAndOther;
    oneAndOther.present[static_cast<std::size_t>(PluralForm::One)] = true;
    oneAndOther.present[static_cast<std::size_t>(PluralForm::Other)] = true;
    const struct {
        const char* language;
        double n;
        const WrittenForms& forms;
        PluralForm form;
    } cases[] = {
        {"en", 1.0, oneAndOther, PluralForm::One},   {"en", 1.5, oneAndOther, PluralForm::Other},
        {"en", 0.5, oneAndOther, PluralForm::Other}, {"fr", 1.5, oneAndOther, PluralForm::One},
        {"ro", 0.5, all, PluralForm::Few},           {"ro", 20.0, all, PluralForm::Other},
        {"ru", 1.5, all, PluralForm::Other},         {"ru", 21.0, all, PluralForm::One},
        {"cs", 0.5, all, PluralForm::Many},          {"cs", 0.5, oneAndOther, PluralForm::Other},
        {"ar", 2.0, all, PluralForm::Two},           {"ja", 1.0, all, PluralForm::One},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choosePluralForm(QString::fromLatin1(c.language), c.n, c.forms), c.form)
            << c.language << " " << c.n;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PluralForms, ::testing::ValuesIn(supportedLanguageCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
