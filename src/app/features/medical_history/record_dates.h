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
    // The editors' way of writing a day: "d MMM yyyy".
    Q_PROPERTY(QString dayPattern READ dayPattern CONSTANT)
public:
    using QObject::QObject;

    static QString dayPattern() { return QStringLiteral("d MMM yyyy"); }

    // `day` in the current locale by a CLDR pattern; empty for no date.
    Q_INVOKABLE static QString label(const QString& day, const QString& pattern);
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
