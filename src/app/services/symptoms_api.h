// Symptom notes of the active person: paging through them, creating and
// deleting them, the code catalogue and corrections of a note's reading.
#pragma once

#include "models/symptom_entry.h"
#include "models/symptom_normalization.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct SymptomInput {
    QString name{};
    std::optional<qint64> severity{};
    QString note{};
    std::vector<qint64> photoIds{}; // media ids of photos uploaded first
    std::vector<qint64> conditionIds{};
    std::optional<qint64> seriesId{};
};

class SymptomsApi {
public:
    static constexpr int kPageSize = 200;

    static QCoro::Task<std::vector<SymptomEntry>> list(int skip = 0);
    // Pages one after another until a short page or at least maxTotal notes.
    static QCoro::Task<std::vector<SymptomEntry>> listAll(int maxTotal = 1000);
    // The notes created from `from` to `to`, both included.
    static QCoro::Task<std::vector<SymptomEntry>> listBetween(QDateTime from, QDateTime to);
    static QCoro::Task<SymptomEntry> create(SymptomInput symptom);
    static QCoro::Task<void> delete_(qint64 id);
    static QCoro::Task<std::vector<SymptomCodeOption>> codes(QString query = {});
    static QCoro::Task<SymptomEntry> correctNormalization(qint64 noteId, QString code);
};

} // namespace zivazivu
