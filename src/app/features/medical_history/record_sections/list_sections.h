// The rows of the record's list sections (conditions, allergies,
// vaccinations, treatments, visits, documents), worked out from the record
// in the order and with the texts each shows.
#pragma once

#include "features/medical_history/history_snapshot.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct SectionRow {
    enum class Leading { none, dot, dateBox };

    QString title;
    QString subtitle;
    QString tag;          // an outlined tag at the end
    QString trailingText; // or a secondary text at the end
    Leading leading = Leading::none;
    bool active = false; // of the dot
    QDateTime date;      // of the date box
    bool past = false;   // of the date box
    bool muted = false;
    bool last = false;
    // Documents: the file text and the added text of the card.
    QString files;
    QString added;
    // Symptoms: the average intensity its bar shows.
    std::optional<double> value;

    bool operator==(const SectionRow&) const = default;
};

struct ListSection {
    int count = 0; // every entry, also where fewer rows are shown
    std::vector<SectionRow> rows;
    // The header's action shows when this is set.
    bool actionable = false;
    // Shown instead of rows when there are none.
    QString emptyText;
    QString emptyAction;
};

// "remis", "vindec", "resolved" or "inactiv" in the lower-cased status.
bool isResolved(const std::optional<QString>& status);
// chronic, in remission, active, or the status as it is.
QString statusLabel(const QString& status);

ListSection conditionsSection(const std::vector<DiseaseEntry>& conditions);
ListSection allergiesSection(const std::vector<AllergyEntry>& allergies, int pendingFacts);
ListSection immunizationsSection(const std::vector<ImmunizationEntry>& immunizations);
ListSection medicationsSection(const std::vector<MedicationEntry>& medications);
ListSection visitsSection(const HistorySnapshot& snapshot);
// `now` is what the cards' ages count from.
ListSection documentsSection(const std::vector<MedicalDocumentEntry>& documents,
                             const QDateTime& now);

} // namespace zivazivu
