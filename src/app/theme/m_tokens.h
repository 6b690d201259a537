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
    // Icons and the weaker parts of the top bar.
    QColor textMuted;
    // Laid over a control under the pointer.
    QColor hoverTint;
    // The selected row and the person block of the sidebar.
    QColor raised;
    // Menus that open over the shell.
    QColor popover;
    // Behind the pages of the shell.
    QColor canvas;
    // The sidebar's icons, labels and group titles.
    QColor navIcon;
    QColor navLabel;
    QColor navLabelStrong;
    QColor navGroup;
    // The top bar over the page card, and its lower edge.
    QColor barFill;
    QColor barHairline;
    // The shell's backdrop over the window's own.
    QColor backdropTint;
    // The word mark beside the logo.
    QColor brandInk;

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
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY changed)
    Q_PROPERTY(QColor hoverTint READ hoverTint NOTIFY changed)
    Q_PROPERTY(QColor raised READ raised NOTIFY changed)
    Q_PROPERTY(QColor popover READ popover NOTIFY changed)
    Q_PROPERTY(QColor canvas READ canvas NOTIFY changed)
    Q_PROPERTY(QColor navIcon READ navIcon NOTIFY changed)
    Q_PROPERTY(QColor navLabel READ navLabel NOTIFY changed)
    Q_PROPERTY(QColor navLabelStrong READ navLabelStrong NOTIFY changed)
    Q_PROPERTY(QColor navGroup READ navGroup NOTIFY changed)
    Q_PROPERTY(QColor barFill READ barFill NOTIFY changed)
    Q_PROPERTY(QColor barHairline READ barHairline NOTIFY changed)
    Q_PROPERTY(QColor backdropTint READ backdropTint NOTIFY changed)
    Q_PROPERTY(QColor brandInk READ brandInk NOTIFY changed)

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
    QColor textMuted() const { return set().textMuted; }
    QColor hoverTint() const { return set().hoverTint; }
    QColor raised() const { return set().raised; }
    QColor popover() const { return set().popover; }
    QColor canvas() const { return set().canvas; }
    QColor navIcon() const { return set().navIcon; }
    QColor navLabel() const { return set().navLabel; }
    QColor navLabelStrong() const { return set().navLabelStrong; }
    QColor navGroup() const { return set().navGroup; }
    QColor barFill() const { return set().barFill; }
    QColor barHairline() const { return set().barHairline; }
    QColor backdropTint() const { return set().backdropTint; }
    QColor brandInk() const { return set().brandInk; }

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
