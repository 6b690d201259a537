// The two colour-token sets every screen draws with, and the switch between
// them. The application root binds `dark` to the theme state; nothing here
// reads the system palette.
#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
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
    // A quiet tonal fill, and the text and icons drawn on it.
    QColor secondaryContainer;
    QColor onSecondaryContainer;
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
    // The person badge: its captions, ink, card gradient and avatar ring.
    QColor badgeMuted;
    QColor badgeInk;
    QColor badgeTop;
    QColor badgeMiddle;
    QColor badgeBottom;
    QColor ringStart;
    QColor ringEnd;
    QColor ringCore;
    // Behind the entry screens and the login page.
    QColor entryTop;
    QColor entryBottom;
    QColor entryGlow;
    QColor loginTop;
    QColor loginMiddle;
    QColor loginBottom;
    // The login page's story panel gradient.
    QColor storyStart;
    QColor storyMiddle;
    QColor storyEnd;
    QColor storyShadow;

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
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY changed)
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
    Q_PROPERTY(QColor badgeMuted READ badgeMuted NOTIFY changed)
    Q_PROPERTY(QColor badgeInk READ badgeInk NOTIFY changed)
    Q_PROPERTY(QColor badgeTop READ badgeTop NOTIFY changed)
    Q_PROPERTY(QColor badgeMiddle READ badgeMiddle NOTIFY changed)
    Q_PROPERTY(QColor badgeBottom READ badgeBottom NOTIFY changed)
    Q_PROPERTY(QColor ringStart READ ringStart NOTIFY changed)
    Q_PROPERTY(QColor ringEnd READ ringEnd NOTIFY changed)
    Q_PROPERTY(QColor ringCore READ ringCore NOTIFY changed)
    Q_PROPERTY(QColor entryTop READ entryTop NOTIFY changed)
    Q_PROPERTY(QColor entryBottom READ entryBottom NOTIFY changed)
    Q_PROPERTY(QColor entryGlow READ entryGlow NOTIFY changed)
    Q_PROPERTY(QColor loginTop READ loginTop NOTIFY changed)
    Q_PROPERTY(QColor loginMiddle READ loginMiddle NOTIFY changed)
    Q_PROPERTY(QColor loginBottom READ loginBottom NOTIFY changed)
    Q_PROPERTY(QColor storyStart READ storyStart NOTIFY changed)
    Q_PROPERTY(QColor storyMiddle READ storyMiddle NOTIFY changed)
    Q_PROPERTY(QColor storyEnd READ storyEnd NOTIFY changed)
    Q_PROPERTY(QColor storyShadow READ storyShadow NOTIFY changed)
    // The palette roles, by name, that the toolkit's own controls (menus,
    // dialogs, the file dialog) draw with in the dark set; the light set
    // keeps the style's own.
    Q_PROPERTY(QVariantMap toolkitRoles READ toolkitRoles CONSTANT)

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
    QColor secondaryContainer() const { return set().secondaryContainer; }
    QColor onSecondaryContainer() const { return set().onSecondaryContainer; }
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
    QColor badgeMuted() const { return set().badgeMuted; }
    QColor badgeInk() const { return set().badgeInk; }
    QColor badgeTop() const { return set().badgeTop; }
    QColor badgeMiddle() const { return set().badgeMiddle; }
    QColor badgeBottom() const { return set().badgeBottom; }
    QColor ringStart() const { return set().ringStart; }
    QColor ringEnd() const { return set().ringEnd; }
    QColor ringCore() const { return set().ringCore; }
    QColor entryTop() const { return set().entryTop; }
    QColor entryBottom() const { return set().entryBottom; }
    QColor entryGlow() const { return set().entryGlow; }
    QColor loginTop() const { return set().loginTop; }
    QColor loginMiddle() const { return set().loginMiddle; }
    QColor loginBottom() const { return set().loginBottom; }
    QColor storyStart() const { return set().storyStart; }
    QColor storyMiddle() const { return set().storyMiddle; }
    QColor storyEnd() const { return set().storyEnd; }
    QColor storyShadow() const { return set().storyShadow; }
    static QVariantMap toolkitRoles();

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
