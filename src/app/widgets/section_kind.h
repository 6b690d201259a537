// The kinds of section banner, each with its colour, illustration and the
// catalogue keys of its title and description.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

namespace SectionKind {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    Sleep,
    MedicalHistory,
    Mindfulness,
    Doctors,
    Medications,
    Activity,
    Immunizations,
    Reports,
    Allergies,
    WeighIn,
    Immunity
};
Q_ENUM_NS(Value)
} // namespace SectionKind

struct SectionLook {
    QColor accent;
    QString illustration; // KitPicture's name
    QString titleKey;
    QString descriptionKey;
};

const SectionLook& sectionLook(SectionKind::Value kind);

class SectionKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QColor accent(int kind);
    Q_INVOKABLE static QString illustration(int kind);
    Q_INVOKABLE static QString titleKey(int kind);
    Q_INVOKABLE static QString descriptionKey(int kind);
};

} // namespace zivazivu
