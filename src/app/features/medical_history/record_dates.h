// The editors' dates as the sheets hand them round: "yyyy-MM-dd" texts of
// local days, written in the page's locale and offered by the date picker
// between bounds that always hold the date already chosen.
#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <utility>

namespace zivazivu {

// The bounds widened to hold `current`, so that a stored date outside them
// is offered as it is and kept unless the user picks another.
std::pair<QDate, QDate> widenedRange(QDate first, QDate last, std::optional<QDate> current);

class RecordDates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The skeleton the editors write a day with, in each language's own
    // order and marks: "16 feb. 2026", "16. Feb. 2026", "2026年2月16日".
    Q_PROPERTY(QString daySkeleton READ daySkeleton CONSTANT)
public:
    using QObject::QObject;

    static QString daySkeleton() { return QStringLiteral("yMMMd"); }

    // `day` in the current locale's best pattern for a CLDR skeleton; empty
    // for no date.
    Q_INVOKABLE static QString label(const QString& day, const QString& skeleton);
    // Today, `days` ahead.
    Q_INVOKABLE static QString today(int days = 0);
    // {first, last, initial} for the picker: `current` (or `fallback`)
    // selected between the bounds widened to hold it.
    Q_INVOKABLE static QVariant range(const QString& first, const QString& last,
                                      const QString& current, const QString& fallback);
    // The day of a picked date.
    Q_INVOKABLE static QString dayOf(int year, int month, int day);
};

} // namespace zivazivu
