// The colour set of the wellbeing screens, light or dark, with the accents of
// the three dimensions and the fixed colours of the card, badge, seal and
// day dots.
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// In QML it follows the theme's darkness by itself: a binding of `dark`
// evaluated while a colour of it is read would loop.
class WbPalette : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor raised READ raised NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY changed)
    Q_PROPERTY(QColor textFaint READ textFaint NOTIFY changed)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY changed)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    // The streak colours: the done gradient, the missed dot, the open ring.
    Q_PROPERTY(QColor doneTop READ doneTop CONSTANT)
    Q_PROPERTY(QColor doneBottom READ doneBottom CONSTANT)
    Q_PROPERTY(QColor missed READ missed CONSTANT)
    Q_PROPERTY(QColor streakGreen READ streakGreen CONSTANT)
    // Under the seal's number, green and grey.
    Q_PROPERTY(QColor numberShadow READ numberShadow CONSTANT)
    Q_PROPERTY(QColor numberShadowMuted READ numberShadowMuted CONSTANT)
public:
    explicit WbPalette(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    bool dark() const { return m_dark; }
    void setDark(bool dark);
    QColor surface() const;
    QColor raised() const;
    QColor text() const;
    QColor textMuted() const;
    QColor textFaint() const;
    QColor hairline() const;
    static QColor amber() { return QColor(0xF59E0B); }
    static QColor white() { return QColor(Qt::white); }
    static QColor shadow() { return QColor(Qt::black); }
    static QColor doneTop() { return QColor(0x4ADE80); }
    static QColor doneBottom() { return QColor(0x16A34A); }
    static QColor missed() { return QColor(0xEF4444); }
    static QColor streakGreen() { return QColor(0x22C55E); }
    static QColor numberShadow() { return QColor(0x14, 0x53, 0x2D, 217); }
    static QColor numberShadowMuted() { return QColor(0x52, 0x52, 0x5B, 217); }

    // The accent of a dimension (its index); the emotional pink for -1.
    Q_INVOKABLE static QColor accent(int dimension);

Q_SIGNALS:
    void changed();

private:
    bool m_dark = false;
};

} // namespace zivazivu
