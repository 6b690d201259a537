#include "models/record_date.h"

#include "models/iso_date_time.h"

namespace zivazivu::json {

std::optional<QDateTime> recordDate(const Object& object, std::string_view key) {
    const std::optional<QString> value = text(object, key);
    if (!value || value->isEmpty())
        return std::nullopt;
    const std::optional<IsoDateTime> parsed = zivazivu::parseIsoDateTime(value->left(10));
    if (!parsed)
        return std::nullopt;
    return QDateTime(parsed->date, QTime(0, 0), Qt::LocalTime);
}

} // namespace zivazivu::json
