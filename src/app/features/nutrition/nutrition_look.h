// The nutrition charts' numbers and texts for QML, in the interface language.
#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class NutritionLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor amber MEMBER amber CONSTANT)
    Q_PROPERTY(QColor amberDeep MEMBER amberDeep CONSTANT)
    Q_PROPERTY(QColor snapStart MEMBER snapStart CONSTANT)
    Q_PROPERTY(QColor snapEnd MEMBER snapEnd CONSTANT)
    // The scan line and the ink on the orange button, in either theme.
    Q_PROPERTY(QColor white MEMBER white CONSTANT)
    // The energy unit as the design writes it beside a number.
    Q_PROPERTY(QString kcal MEMBER kcal CONSTANT)
    Q_PROPERTY(QString hourglass MEMBER hourglass CONSTANT)
    Q_PROPERTY(QString plate MEMBER plate CONSTANT)

public:
    using QObject::QObject;

    const QColor amber{0xF5, 0x9E, 0x0B};
    const QColor amberDeep{0xD9, 0x77, 0x06};
    const QColor snapStart{0xFB, 0xBF, 0x24};
    const QColor snapEnd{0xF9, 0x73, 0x16};
    const QColor white{0xFF, 0xFF, 0xFF};
    const QString kcal = QStringLiteral("kcal");
    // Lucide glyphs.
    const QString hourglass = QStringLiteral("\ue296");
    const QString plate = QStringLiteral("\ue2f6");

    Q_INVOKABLE static QString fmtKcal(double value);
    // energyLegendView of nutrition_views.h.
    Q_INVOKABLE static QVariantList legend(double proteinG, double carbsG, double fatG,
                                           const QVariantList& ranges);
    // The "Recommended: …" line of the three ranges.
    Q_INVOKABLE static QString recommended(const QVariantList& ranges);
    // weekBarsView of nutrition_views.h.
    Q_INVOKABLE static QVariantMap weekBars(const QVariantList& days, const QVariantList& values,
                                            double target);
    // {after, eaten} of the day bar.
    Q_INVOKABLE static QVariantMap dayProgress(double eatenKcal, double afterKcal,
                                               double targetKcal);
};

} // namespace zivazivu
