// The blood type's fixed colours, beside the theme's tokens: the blood red
// of the drop and the badge, the chosen card's navy, and the saved green.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class BloodTypePalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor blood MEMBER blood CONSTANT)
    Q_PROPERTY(QColor chosenTop MEMBER chosenTop CONSTANT)
    Q_PROPERTY(QColor chosenBottom MEMBER chosenBottom CONSTANT)
    Q_PROPERTY(QColor check MEMBER check CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onChosen MEMBER onChosen CONSTANT)
    Q_PROPERTY(QColor barrier MEMBER barrier CONSTANT)

public:
    using QObject::QObject;

    const QColor blood{0xE5, 0x48, 0x4D};
    const QColor chosenTop{0x25, 0x63, 0xEB};
    const QColor chosenBottom{0x1E, 0x3A, 0x8A};
    const QColor check{0x10, 0xB9, 0x81};
    const QColor error{0xDC, 0x26, 0x26};
    const QColor onChosen{0xFF, 0xFF, 0xFF};
    const QColor barrier{0, 0, 0, 71};
};

} // namespace zivazivu
