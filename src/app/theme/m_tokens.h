// The two colour-token sets every screen draws with, and the switch between
// them. The application root binds `dark` to the theme state; nothing here
// reads the system palette.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

struct TokenSet {
    bool isDark;
    QColor background;
    QColor surface;
    QColor surfaceMuted;
    QColor textPrimary;
    QColor textSecondary;
    QColor textTertiary;
    QColor hairline;
    QColor accent;
    QColor inverseFill;
    QColor onInverse;
    QColor textFaint;

    static const TokenSet& light();
    static const TokenSet& dark();
    static const TokenSet& of(bool dark) { return dark ? TokenSet::dark() : light(); }
};

class MTokens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(bool isDark READ dark NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor surfaceMuted READ surfaceMuted NOTIFY changed)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY changed)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor inverseFill READ inverseFill NOTIFY changed)
    Q_PROPERTY(QColor onInverse READ onInverse NOTIFY changed)
    Q_PROPERTY(QColor textFaint READ textFaint NOTIFY changed)

public:
    using QObject::QObject;

    bool dark() const { return dark_; }
    void setDark(bool dark);

    QColor background() const { return set().background; }
    QColor surface() const { return set().surface; }
    QColor surfaceMuted() const { return set().surfaceMuted; }
    QColor textPrimary() const { return set().textPrimary; }
    QColor textSecondary() const { return set().textSecondary; }
    QColor textTertiary() const { return set().textTertiary; }
    QColor hairline() const { return set().hairline; }
    QColor accent() const { return set().accent; }
    QColor inverseFill() const { return set().inverseFill; }
    QColor onInverse() const { return set().onInverse; }
    QColor textFaint() const { return set().textFaint; }

    // `color` with its opacity replaced by `opacity`, as the design writes
    // "a colour at 0.16".
    Q_INVOKABLE static QColor at(const QColor& color, double opacity);

signals:
    void changed();

private:
    const TokenSet& set() const { return TokenSet::of(dark_); }

    bool dark_ = false;
};

} // namespace zivazivu
