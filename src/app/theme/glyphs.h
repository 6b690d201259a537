// The outline icon font and the glyphs the shared elements draw themselves.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class Glyphs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family MEMBER family CONSTANT)
    Q_PROPERTY(QString arrowLeft MEMBER arrowLeft CONSTANT)
    Q_PROPERTY(QString arrowRight MEMBER arrowRight CONSTANT)
    Q_PROPERTY(QString chevronRight MEMBER chevronRight CONSTANT)
    Q_PROPERTY(QString folder MEMBER folder CONSTANT)
    Q_PROPERTY(QString inbox MEMBER inbox CONSTANT)
    Q_PROPERTY(QString pencil MEMBER pencil CONSTANT)
    Q_PROPERTY(QString plus MEMBER plus CONSTANT)
    Q_PROPERTY(QString smartphone MEMBER smartphone CONSTANT)
    Q_PROPERTY(QString watch MEMBER watch CONSTANT)

public:
    using QObject::QObject;

    const QString family = QStringLiteral("lucide");
    const QString arrowLeft = QStringLiteral("\ue048");
    const QString arrowRight = QStringLiteral("\ue049");
    const QString chevronRight = QStringLiteral("\ue06f");
    const QString folder = QStringLiteral("\ue0d7");
    const QString inbox = QStringLiteral("\ue0f7");
    const QString pencil = QStringLiteral("\ue1f9");
    const QString plus = QStringLiteral("\ue13d");
    const QString smartphone = QStringLiteral("\ue163");
    const QString watch = QStringLiteral("\ue1ad");
};

} // namespace zivazivu
