// What the user makes of one scanned product before saving: the ticked
// state, the corrected fields, an optional schedule, or a dose taken once
// for a recent or a new symptom.
#pragma once

#include "ai/services/scan_extraction.h"
#include "features/medications/med_palette.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <vector>

namespace zivazivu {

struct SymptomEntry;

struct ProductEdit {
    explicit ProductEdit(ScanProduct scanned);

    ScanProduct product;
    bool selected = true;
    bool scheduleOpen = false;
    QString name;
    QString strength;
    QString form;
    QString dose;
    QString doseUnit = QStringLiteral("cp");
    std::optional<QString> frequency;
    QString days;
    QString purpose;
    bool takenOnce = false;
    // None: the moment of saving.
    std::optional<QDateTime> takenAt;
    bool forSymptom = false;
    std::optional<qint64> symptomId;
    bool newSymptom = false;
    QString newSymptomName;
    std::optional<int> severity;

    // The trimmed name, or the server's when that is empty.
    QString displayName() const;
    MedPalette palette() const;
    // A dose typed for its schedule that is no number above 0.
    bool doseImpossible() const;
    // `symptoms` are the ones still offered: a chosen one outside them is
    // not sent.
    ProductConfirm confirm(const std::vector<SymptomEntry>& symptoms, const QDateTime& now) const;
};

// The local date `days` calendar days after `now`'s; none for fewer than 1.
std::optional<QDate> endDateAfter(const QString& days, const QDateTime& now);
// "Now", or the time after "Today", "Yesterday" or the day and month.
QString momentText(const std::optional<QDateTime>& moment, const QDateTime& now);
// A picked date and time; none (meaning now) when it lies after `now`.
std::optional<QDateTime> pickedMoment(QDate date, int hour, int minute, const QDateTime& now);

} // namespace zivazivu
