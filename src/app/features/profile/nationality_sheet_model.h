// The nationality picker's entries: "not specified" first, kept whatever
// the search, then one row per country in the server's order, searched by
// filterCountries. A chosen row reports its code, "not specified" an empty
// text; closing the sheet otherwise reports nothing.
#pragma once

#include "services/preferences_api.h"
#include "widgets/search_sheet.h"

#include <optional>

namespace zivazivu {

class NationalitySheetModel : public zivazivu::SearchSheetModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit NationalitySheetModel(QObject* parent = nullptr);

    void setCountries(const QList<Country>& countries);
    // None or empty marks the not-specified row.
    void setCurrent(const std::optional<QString>& code);

private:
    QList<Country> m_countries;
};

} // namespace zivazivu
