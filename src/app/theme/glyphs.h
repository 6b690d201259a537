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
    Q_PROPERTY(QString barChart MEMBER barChart CONSTANT)
    Q_PROPERTY(QString cake MEMBER cake CONSTANT)
    Q_PROPERTY(QString camera MEMBER camera CONSTANT)
    Q_PROPERTY(QString check MEMBER check CONSTANT)
    Q_PROPERTY(QString chevronDown MEMBER chevronDown CONSTANT)
    Q_PROPERTY(QString chevronRight MEMBER chevronRight CONSTANT)
    Q_PROPERTY(QString cloudOff MEMBER cloudOff CONSTANT)
    Q_PROPERTY(QString folder MEMBER folder CONSTANT)
    Q_PROPERTY(QString heart MEMBER heart CONSTANT)
    Q_PROPERTY(QString house MEMBER house CONSTANT)
    Q_PROPERTY(QString inbox MEMBER inbox CONSTANT)
    Q_PROPERTY(QString moveHorizontal MEMBER moveHorizontal CONSTANT)
    Q_PROPERTY(QString pencil MEMBER pencil CONSTANT)
    Q_PROPERTY(QString plus MEMBER plus CONSTANT)
    Q_PROPERTY(QString qrCode MEMBER qrCode CONSTANT)
    Q_PROPERTY(QString refresh MEMBER refresh CONSTANT)
    Q_PROPERTY(QString shieldCheck MEMBER shieldCheck CONSTANT)
    Q_PROPERTY(QString smartphone MEMBER smartphone CONSTANT)
    Q_PROPERTY(QString user MEMBER user CONSTANT)
    Q_PROPERTY(QString users MEMBER users CONSTANT)
    Q_PROPERTY(QString watch MEMBER watch CONSTANT)

public:
    using QObject::QObject;

    const QString family = QStringLiteral("lucide");
    const QString arrowLeft = QStringLiteral("\ue048");
    const QString arrowRight = QStringLiteral("\ue049");
    const QString barChart = QStringLiteral("\ue2a3");
    const QString cake = QStringLiteral("\ue344");
    const QString camera = QStringLiteral("\ue064");
    const QString check = QStringLiteral("\ue06c");
    const QString chevronDown = QStringLiteral("\ue06d");
    const QString chevronRight = QStringLiteral("\ue06f");
    const QString cloudOff = QStringLiteral("\ue08d");
    const QString folder = QStringLiteral("\ue0d7");
    const QString heart = QStringLiteral("\ue0f2");
    const QString house = QStringLiteral("\ue0f5");
    const QString inbox = QStringLiteral("\ue0f7");
    const QString moveHorizontal = QStringLiteral("\ue1c6");
    const QString pencil = QStringLiteral("\ue1f9");
    const QString plus = QStringLiteral("\ue13d");
    const QString qrCode = QStringLiteral("\ue1df");
    const QString refresh = QStringLiteral("\ue145");
    const QString shieldCheck = QStringLiteral("\ue1ff");
    const QString smartphone = QStringLiteral("\ue163");
    const QString user = QStringLiteral("\ue19f");
    const QString users = QStringLiteral("\ue1a4");
    const QString watch = QStringLiteral("\ue1ad");
};

} // namespace zivazivu
