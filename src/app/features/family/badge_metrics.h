// Sizes and labels of the member cards: the card size for the space it
// gets, the chooser grid, the member number and the relation text.
#pragma once

#include "models/patient_profile.h"

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cmath>
#include <limits>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

QSizeF badgeSizeFor(double maxWidth, double maxHeight = std::numeric_limits<double>::infinity());
int badgeGridColumns(int people);
double badgeGridWidth(double available, int columns);
// "#" and the id left-filled with zeros to five digits.
QString memberNumber(qint64 id);
QString relationLabel(const PatientProfile& person);
// The owner's tagline, else the relation and the age in years.
QString badgeTagline(const PatientProfile& person);

class BadgeMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static BadgeMetrics* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE QSizeF sizeFor(double maxWidth, double maxHeight) const {
        return badgeSizeFor(maxWidth, maxHeight);
    }
    Q_INVOKABLE int gridColumns(int people) const { return badgeGridColumns(people); }
    Q_INVOKABLE double gridWidth(double available, int columns) const {
        return badgeGridWidth(available, columns);
    }
    // The height of a card's line of text at `pixelSize`: a Latin line's in
    // every script, since the card's parts stand at fixed places and Arabic
    // runs taller in its own font.
    Q_INVOKABLE double lineHeight(double pixelSize) const { return std::ceil(1.25 * pixelSize); }

private:
    BadgeMetrics() = default;
};

} // namespace zivazivu
