/*
 * Turns meal records into the maps that QML shows as rows and details. mealRowsView builds one row
 * per meal in the order given, and the helpers read the optional fields of the record's JSON data.
 * A missing or mistyped field becomes an empty text, a 0 or a fallback name, so the meal still
 * gets its row.
 */
#include "features/nutrition/nutrition_screen_views.h"

#include "features/nutrition/nutrition_labels.h"
#include "l10n/app_localizations.h"
#include "models/json_fields.h"
#include "widgets/text_format.h"
#include "widgets/when_text.h"

#include <cmath>

namespace zivazivu {

namespace {

// A mistyped field reads as absent.
std::optional<double> numberField(const boost::json::object& data, std::string_view key) {
    // Returns none rather than 0, so the caller can tell an absent field from a real zero.
    const auto it = data.find(key);
    if (it == data.end() || !it->value().is_number())
        return std::nullopt;
    return it->value().to_number<double>();
}

QString textField(const boost::json::object& data, std::string_view key) {
    const auto it = data.find(key);
    if (it == data.end() || !it->value().is_string())
        return {};
    return json::fromUtf8(it->value().get_string());
}

// Tries the entered name, then the label of the meal type, then the general word for meals. A name
// of spaces only is trimmed to nothing and counts as missing.
QString mealName(const HealthRecord& meal, const AppLocalizations& t) {
    const QString name = textField(meal.data, "name").trimmed();
    if (!name.isEmpty())
        return name;
    return mealTypeLabel(textField(meal.data, "meal_type"), t).value_or(t.hdMeals());
}

QVariantList itemsOf(const boost::json::object& data, const QString& localeTag) {
    QVariantList items;
    const auto it = data.find("items");
    if (it == data.end() || !it->value().is_array())
        return items;
    for (const boost::json::value& element : it->value().get_array()) {
        // An element that isn't an object is skipped, and the rest of the list is kept.
        if (!element.is_object())
            continue;
        const boost::json::object& item = element.get_object();
        // The kcal is rounded before formatting because the formatter rounds halves to even: 12.5
        // becomes 13, not 12. Missing amounts read as 0.
        const QString value =
            fmtNum(numberField(item, "grams").value_or(0), 0, localeTag) + QStringLiteral(" g · ") +
            fmtNum(std::round(numberField(item, "kcal").value_or(0)), 0, localeTag) +
            QStringLiteral(" kcal");
        items.append(QVariantMap{{QStringLiteral("name"), textField(item, "name")},
                                 {QStringLiteral("value"), value}});
    }
    return items;
}

} // namespace

QVariantList mealRowsView(const std::vector<HealthRecord>& meals, const QDateTime& now,
                          const AppLocalizations& t, const QString& localeTag) {
    QVariantList rows;
    for (const HealthRecord& meal : meals) {
        // The three macros stay optional until the row is built: hasMacros needs all of them, and
        // a stored 0 counts as present. With one missing, hasMacros is false while the known
        // values are still passed on.
        const std::optional<double> protein = numberField(meal.data, "protein_g");
        const std::optional<double> carbs = numberField(meal.data, "carbs_g");
        const std::optional<double> fat = numberField(meal.data, "fat_g");
        // JSON numbers are read as double, then cut to a whole id. A missing, zero or negative one
        // gives 0, which means no photo.
        const std::optional<double> mediaId = numberField(meal.data, "media_id");
        const QString when = fmtWhen(meal.start, now);
        // The time is whatever follows the last space of the when text, so fmtWhen has to end with
        // the time and write it without a space. A meal without a value has an empty kcal text,
        // but its title still says 0 kcal.
        rows.append(QVariantMap{
            {QStringLiteral("id"), meal.id},
            {QStringLiteral("name"), mealName(meal, t)},
            {QStringLiteral("mediaId"), mediaId && *mediaId > 0 ? qint64(*mediaId) : qint64(0)},
            {QStringLiteral("manual"), meal.isManual()},
            {QStringLiteral("hasMacros"), protein && carbs && fat},
            {QStringLiteral("protein"), protein.value_or(0)},
            {QStringLiteral("carbs"), carbs.value_or(0)},
            {QStringLiteral("fat"), fat.value_or(0)},
            {QStringLiteral("kcal"),
             meal.value ? fmtKcal(*meal.value, localeTag) + QStringLiteral(" kcal") : QString()},
            {QStringLiteral("time"), when.section(u' ', -1)},
            {QStringLiteral("title"),
             fmtKcal(meal.value.value_or(0), localeTag) + QStringLiteral(" kcal · ") + when},
            {QStringLiteral("items"), itemsOf(meal.data, localeTag)},
        });
    }
    return rows;
}

} // namespace zivazivu
