// The outline glyphs only the assistant's views draw, beside the kit's and
// the shell's, in the kit's icon font (Glyphs.family).
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class AiGlyphs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString activity MEMBER activity CONSTANT)
    Q_PROPERTY(QString bookOpen MEMBER bookOpen CONSTANT)
    Q_PROPERTY(QString bookmark MEMBER bookmark CONSTANT)
    Q_PROPERTY(QString bookmarkPlus MEMBER bookmarkPlus CONSTANT)
    Q_PROPERTY(QString syringe MEMBER syringe CONSTANT)
    Q_PROPERTY(QString thermometer MEMBER thermometer CONSTANT)
    Q_PROPERTY(QString triangleAlert MEMBER triangleAlert CONSTANT)
public:
    using QObject::QObject;

    const QString activity = QStringLiteral("\ue038");
    const QString bookOpen = QStringLiteral("\ue05f");
    const QString bookmark = QStringLiteral("\ue060");
    const QString bookmarkPlus = QStringLiteral("\ue23d");
    const QString syringe = QStringLiteral("\ue2f2");
    const QString thermometer = QStringLiteral("\ue186");
    const QString triangleAlert = QStringLiteral("\ue193");
};

} // namespace zivazivu
