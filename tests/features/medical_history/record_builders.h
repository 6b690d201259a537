// Small record entries for the tables of the record's routines.
#pragma once

#include "features/medical_history/history_snapshot.h"

#include <QDateTime>

namespace zivazivu::testing {

// Local times in the test's zone (Europe/Bucharest).
inline QDateTime at(int y, int m, int d, int h = 12, int min = 0) {
    // Noon is the default hour. A day the month lacks gives an invalid QDateTime; it doesn't roll
    // over.
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// One code serves as both code and marker, and one time as both measuredAt and createdAt, so a
// test that must tell these apart has to set them itself.
inline LabResult lab(qint64 id, QString code, double value, QDateTime measured,
                     std::optional<qint64> documentId = std::nullopt) {
    LabResult r;
    r.id = id;
    r.code = code;
    r.marker = code;
    r.value = value;
    r.measuredAt = measured;
    r.createdAt = measured;
    r.documentId = documentId;
    return r;
}

// documentType stays unset; a test about types fills it in afterwards.
inline MedicalDocumentEntry document(qint64 id, QString title = {},
                                     std::optional<QDateTime> date = std::nullopt) {
    MedicalDocumentEntry d;
    d.id = id;
    d.title = std::move(title);
    d.documentDate = date;
    return d;
}

// The weight is in kilograms whatever unit the snapshot displays.
inline BmiEntry weighIn(double kg, QDateTime created, std::optional<double> bmi = std::nullopt) {
    BmiEntry e;
    e.weightKg = kg;
    e.bmi = bmi;
    e.createdAt = created;
    return e;
}

inline SymptomEntry symptom(QString name, QDateTime created,
                            std::optional<qint64> severity = std::nullopt) {
    SymptomEntry s;
    s.name = std::move(name);
    s.createdAt = created;
    s.severity = severity;
    return s;
}

} // namespace zivazivu::testing
