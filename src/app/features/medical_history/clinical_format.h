// The record's formatters for QML.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Holds no state of its own; the static members are invokable so that QML can call them on the
// singleton.
class ClinicalFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString fmtShort(const QDateTime& time);
    Q_INVOKABLE static QString fmtDay(const QDateTime& time);
    Q_INVOKABLE static QString fmtMonth(const QDateTime& time);
    Q_INVOKABLE static QString fmtMonthYear(const QDateTime& time);
    // The default is declared again here because a QML call goes through this signature and does
    // not see the free function's default.
    Q_INVOKABLE static QString fmtNum(double x, int decimals = 1);
    Q_INVOKABLE static QString fmtSigned(double x, int decimals = 1);
    Q_INVOKABLE static QString fmtAgo(const QDateTime& date);
    Q_INVOKABLE static QString fmtLab(double x);
    Q_INVOKABLE static QString fmtLabUnit(const QString& unit);
};

} // namespace zivazivu
