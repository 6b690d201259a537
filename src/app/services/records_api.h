// Allergies and vaccinations of the active person on the app server; the
// lists ask the platform record first.
#pragma once

#include "models/allergy_entry.h"
#include "models/immunization_entry.h"

#include <boost/json.hpp>

#include <QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct AllergyInput {
    QString substance{};
    std::optional<QString> category{};
    std::optional<QString> kind{};
    std::optional<QString> reaction{};
    std::optional<QString> severity{};
    std::optional<QDate> onsetDate{};
    std::optional<QString> note{};
    std::optional<QString> source{};      // "manual", or "chat" for a confirmed fact
    std::optional<qint64> memoryFactId{}; // the assistant's fact it confirms
};

struct ImmunizationInput {
    QString name{};
    QDate date{};
    std::optional<QString> vaccineCode{};
    std::optional<qint64> doseNumber{};
    std::optional<qint64> seriesDoses{};
    std::optional<QString> administeredBy{};
    std::optional<QString> lotNumber{};
    std::optional<QDate> nextDoseDate{};
    std::optional<QString> note{};
};

class RecordsApi {
public:
    static QCoro::Task<std::vector<AllergyEntry>> listAllergies();
    // New allergies are always active.
    static QCoro::Task<AllergyEntry> createAllergy(AllergyInput allergy);
    static QCoro::Task<AllergyEntry> updateAllergy(qint64 id, boost::json::object changes);
    static QCoro::Task<void> deleteAllergy(qint64 id);

    static QCoro::Task<std::vector<ImmunizationEntry>> listImmunizations();
    static QCoro::Task<ImmunizationEntry> createImmunization(ImmunizationInput immunization);
    static QCoro::Task<ImmunizationEntry> updateImmunization(qint64 id,
                                                             boost::json::object changes);
    static QCoro::Task<void> deleteImmunization(qint64 id);
};

} // namespace zivazivu
