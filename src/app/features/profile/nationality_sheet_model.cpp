/*
 * Keeps the countries next to the rows built from them, because the search runs on the countries
 * and its result is carried back to the rows by code. The constructor installs that filter and
 * then fills the model with the not-specified row alone, marked as current, until setCountries is
 * called.
 */
#include "features/profile/nationality_sheet_model.h"

#include "features/profile/choice_rows.h"
#include "features/profile/country_filter.h"
#include "l10n/t.h"
#include "theme/glyphs.h"

#include <QSet>

namespace zivazivu {
namespace {
// No country code has it.
const QString kNoneKey = QStringLiteral("-");
} // namespace

NationalitySheetModel::NationalitySheetModel(QObject* parent)
    : SearchSheetModel(parent) {
    setFilter([this](const QList<SearchSheetItem>& items, const QString& query) {
        QSet<QString> kept;
        for (const Country& country : filterCountries(m_countries, query))
            kept.insert(country.code);
        QList<SearchSheetItem> shown;
        for (qsizetype i = 0; i < items.size(); ++i) {
            // Row 0 passes every search, which relies on setCountries putting the not-specified
            // row first.
            if (i == 0 || kept.contains(items.at(i).key))
                shown.append(items.at(i));
        }
        return shown;
    });
    setCountries({});
    setCurrent(std::nullopt);
}

void NationalitySheetModel::setCountries(const QList<Country>& countries) {
    // The filter reads this member at each search, so it must match the rows set below.
    m_countries = countries;
    SearchSheetItem none(QString(), kNoneKey, T()->nsNespecificata(), {}, Glyphs().ban);
    none.leadingIsGlyph = true;
    QList<SearchSheetItem> items{none};
    items.append(countryRows(countries));
    setItems(std::move(items));
}

void NationalitySheetModel::setCurrent(const std::optional<QString>& code) {
    setCurrentKey(code && !code->isEmpty() ? *code : kNoneKey);
}

} // namespace zivazivu

#include "moc_nationality_sheet_model.cpp"
