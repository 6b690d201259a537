// Where a reading came from, as the source chip names and draws it.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

namespace SourceKind {
Q_NAMESPACE
QML_ELEMENT
enum Value { GalaxyWatch, AppleWatch, Watch, Manual, Other };
Q_ENUM_NS(Value)
} // namespace SourceKind

SourceKind::Value sourceKindOf(const QString& key);

class SourceKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static int of(const QString& key) { return sourceKindOf(key); }
    // The label that needs no catalogue: the two watch brands, or the key.
    Q_INVOKABLE static QString fixedLabel(const QString& key);
    Q_INVOKABLE static QString glyph(const QString& key);
};

} // namespace zivazivu
