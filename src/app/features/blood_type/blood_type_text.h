// The blood type's display texts for QML, and whether its drop may move.
#pragma once

#include "core/reduce_motion.h"
#include "features/blood_type/blood_type_value.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class BloodTypeText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
public:
    using QObject::QObject;

    Q_INVOKABLE static QString label(const QString& stored) { return bloodTypeLabel(stored); }
    Q_INVOKABLE static QString groupLabel(const QString& group) { return bloodGroupLabel(group); }
    // A half of the Rh toggle: its sign ("Rh −") and its spoken name.
    Q_INVOKABLE static QString rhLabel(const QString& sign) { return u"Rh "_qs + signGlyph(sign); }
    Q_INVOKABLE static QString rhName(const QString& word) { return u"Rh "_qs + word; }
    static bool reduceMotion() {
        return ReduceMotion::isInstalled() && ReduceMotion::instance().reduced();
    }
};

} // namespace zivazivu
