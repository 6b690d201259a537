// The text routines of the shared elements, for QML.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class Format : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString fmtNum(double value, int digits = 0);
    Q_INVOKABLE static QString fmtDayShort(const QDateTime& day);
    Q_INVOKABLE static QString fmtWhen(const QDateTime& time);
    Q_INVOKABLE static QString relativeRo(const QDateTime& time);
    Q_INVOKABLE static QString dayLabelRo(const QDateTime& day);
    Q_INVOKABLE static QString bpClass(int systolic, int diastolic);
    Q_INVOKABLE static QString fmtMinutes(int minutes);
    // An ICU date pattern in the given locale rather than the current one.
    Q_INVOKABLE static QString datePatternIn(const QDateTime& time, const QString& pattern,
                                             const QString& localeTag);
    Q_INVOKABLE static QString capitalizeFirst(const QString& text);
    Q_INVOKABLE static QString initials(const QString& name);
    // A photo address from a server answer, as an Image may load it (see
    // stored_photo_source.h).
    Q_INVOKABLE static QString photoSource(const QString& url);
    Q_INVOKABLE static double ringOuterInset(double size, bool ringShown);
    Q_INVOKABLE static double ringInnerInset(double size, bool ringShown);
    // From and to of a health period (`HealthPeriod`), as of now.
    Q_INVOKABLE static QDateTime periodFrom(int period);

    static QString localeTag();
};

} // namespace zivazivu
