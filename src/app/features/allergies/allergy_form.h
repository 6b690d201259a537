// The allergy sheet's value, in the order the sheet returns it, and what the
// page makes of it: the create input, the update body, the sheet's start
// values, and the card's words.
#pragma once

#include "ai/services/ai_chat_api.h"
#include "models/allergy_entry.h"
#include "services/records_api.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <boost/json.hpp>

#include <optional>

namespace zivazivu {

class LocaleFormat;

struct AllergyForm {
    QString substance;
    QString category = QStringLiteral("other");
    QString kind = QStringLiteral("allergy");
    std::optional<QString> reaction;
    std::optional<QString> severity;
    QString status = QStringLiteral("active");
    std::optional<QDate> since;
    std::optional<QString> note;

    // The sheet's texts trimmed, blank ones as none; "since" is "yyyy-MM-dd"
    // or empty. None when the substance is blank.
    static std::optional<AllergyForm> fromSheet(const QVariantMap& values);
    static AllergyForm fromEntry(const AllergyEntry& entry);
    static AllergyForm fromFact(const MemoryFact& fact);
    QVariantMap toSheet() const;

    // Every field, in the sheet's order; absent values are null so that
    // what the user cleared is cleared on the server.
    boost::json::object updateBody() const;
    AllergyInput createInput(std::optional<qint64> memoryFactId) const;
};

// "other" and unknown words read "Other".
QString categoryLabel(const QString& category);
// Empty for none and unknown words.
QString severityLabel(const std::optional<QString>& severity);
// "#D93B3B", "#E08A1E" or "#2E9E6B"; empty for the accent colour.
QString severityColor(const std::optional<QString>& severity);

// The card of one allergy: its key, words and flags.
QVariantMap allergyCard(const AllergyEntry& entry, const LocaleFormat& format);

} // namespace zivazivu
