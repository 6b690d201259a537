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
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor labelShadow MEMBER labelShadow CONSTANT)
    Q_PROPERTY(QColor beadCyan MEMBER beadCyan CONSTANT)
    Q_PROPERTY(QColor beadGreen MEMBER beadGreen CONSTANT)
    Q_PROPERTY(QColor beadBlue MEMBER beadBlue CONSTANT)
    Q_PROPERTY(QColor ringViolet MEMBER ringViolet CONSTANT)
    Q_PROPERTY(QColor glassTop MEMBER glassTop CONSTANT)
    Q_PROPERTY(QColor glassBottom MEMBER glassBottom CONSTANT)
    Q_PROPERTY(QColor glassTopDark MEMBER glassTopDark CONSTANT)
    Q_PROPERTY(QColor glassBottomDark MEMBER glassBottomDark CONSTANT)

public:
    using QObject::QObject;

    const QColor blood{0xE5, 0x48, 0x4D};
    const QColor chosenTop{0x25, 0x63, 0xEB};
    const QColor chosenBottom{0x1E, 0x3A, 0x8A};
    const QColor check{0x10, 0xB9, 0x81};
    const QColor error{0xDC, 0x26, 0x26};
    const QColor onChosen{0xFF, 0xFF, 0xFF};
    const QColor barrier{0, 0, 0, 71};
    // The drop's surroundings: the navy shadow it floats over, the dark red
    // under its white label, the ring's beads and sweep.
    const QColor shadow{0x0F, 0x1E, 0x46};
    const QColor labelShadow{0x7F, 0x1D, 0x1D};
    const QColor beadCyan{0x22, 0xD3, 0xEE};
    const QColor beadGreen{0x34, 0xD3, 0x99};
    const QColor beadBlue{0x3B, 0x82, 0xF6};
    const QColor ringViolet{0x8B, 0x5C, 0xF6};
    // The drop's glassy body, light or dark by the theme.
    const QColor glassTop{0xFF, 0xFF, 0xFF, 0xF2};
    const QColor glassBottom{0xE2, 0xE8, 0xF0, 0xE6};
    const QColor glassTopDark{0x33, 0x41, 0x55, 0xE6};
    const QColor glassBottomDark{0x0F, 0x17, 0x2A, 0xE6};
};

} // namespace zivazivu
