// The desktop kit's own fixed palette: it keeps its flat light look in both
// token sets.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class KitPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor blue MEMBER blue CONSTANT)
    Q_PROPERTY(QColor grey MEMBER grey CONSTANT)
    Q_PROPERTY(QColor panel MEMBER panel CONSTANT)
    Q_PROPERTY(QColor secondaryText MEMBER secondaryText CONSTANT)
    Q_PROPERTY(QColor hairline MEMBER hairline CONSTANT)
    Q_PROPERTY(QColor emphasisFill MEMBER emphasisFill CONSTANT)
    Q_PROPERTY(QColor emphasisCaption MEMBER emphasisCaption CONSTANT)
    Q_PROPERTY(QColor emphasisValue MEMBER emphasisValue CONSTANT)
    Q_PROPERTY(QColor tileBorderLight MEMBER tileBorderLight CONSTANT)
    Q_PROPERTY(QColor tileFillDark MEMBER tileFillDark CONSTANT)
    Q_PROPERTY(QColor brandCyan MEMBER brandCyan CONSTANT)
    Q_PROPERTY(QColor brandBlue MEMBER brandBlue CONSTANT)
    Q_PROPERTY(QColor brandViolet MEMBER brandViolet CONSTANT)
    Q_PROPERTY(QColor onBrand MEMBER onBrand CONSTANT)
    Q_PROPERTY(QColor heroLightStart MEMBER heroLightStart CONSTANT)
    Q_PROPERTY(QColor heroLightEnd MEMBER heroLightEnd CONSTANT)
    Q_PROPERTY(QColor heroDarkStart MEMBER heroDarkStart CONSTANT)
    Q_PROPERTY(QColor heroDarkEnd MEMBER heroDarkEnd CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor selection MEMBER selection CONSTANT)
    Q_PROPERTY(QColor shadowInk MEMBER shadowInk CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor dangerStrong MEMBER dangerStrong CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor tileRose MEMBER tileRose CONSTANT)
    Q_PROPERTY(QColor tilePink MEMBER tilePink CONSTANT)
    Q_PROPERTY(QColor tileSky MEMBER tileSky CONSTANT)
    Q_PROPERTY(QColor tileRoseLight MEMBER tileRoseLight CONSTANT)
    Q_PROPERTY(QColor tileBlue MEMBER tileBlue CONSTANT)
    Q_PROPERTY(QColor tileBlueLight MEMBER tileBlueLight CONSTANT)
    Q_PROPERTY(QColor tileAmber MEMBER tileAmber CONSTANT)
    Q_PROPERTY(QColor tileAmberLight MEMBER tileAmberLight CONSTANT)
    Q_PROPERTY(QColor tileGreen MEMBER tileGreen CONSTANT)
    Q_PROPERTY(QColor tileGreenLight MEMBER tileGreenLight CONSTANT)
    Q_PROPERTY(QColor ringShadow MEMBER ringShadow CONSTANT)
    Q_PROPERTY(QColor badgeGlowSky MEMBER badgeGlowSky CONSTANT)
    Q_PROPERTY(QColor badgeGlowViolet MEMBER badgeGlowViolet CONSTANT)
    Q_PROPERTY(QColor badgeBlobSky MEMBER badgeBlobSky CONSTANT)
    Q_PROPERTY(QColor badgeBlobViolet MEMBER badgeBlobViolet CONSTANT)
    Q_PROPERTY(QColor codeInk MEMBER codeInk CONSTANT)
    Q_PROPERTY(QColor codeCaption MEMBER codeCaption CONSTANT)
    Q_PROPERTY(QColor errorFill MEMBER errorFill CONSTANT)
    Q_PROPERTY(QColor errorBorder MEMBER errorBorder CONSTANT)
    Q_PROPERTY(QColor errorText MEMBER errorText CONSTANT)
    Q_PROPERTY(QColor errorTitle MEMBER errorTitle CONSTANT)
    Q_PROPERTY(QColor noticeFill MEMBER noticeFill CONSTANT)
    Q_PROPERTY(QColor noticeWarning MEMBER noticeWarning CONSTANT)
    Q_PROPERTY(QColor noticeError MEMBER noticeError CONSTANT)
    Q_PROPERTY(QColor brandAzure MEMBER brandAzure CONSTANT)
    Q_PROPERTY(QColor brandIndigo MEMBER brandIndigo CONSTANT)
    Q_PROPERTY(QColor brandNavy MEMBER brandNavy CONSTANT)
    Q_PROPERTY(QColor brandIndigoDeep MEMBER brandIndigoDeep CONSTANT)
    Q_PROPERTY(QColor errorTag MEMBER errorTag CONSTANT)
    Q_PROPERTY(QColor folderBlue MEMBER folderBlue CONSTANT)
    Q_PROPERTY(QColor folderPink MEMBER folderPink CONSTANT)
    Q_PROPERTY(QColor folderCaption MEMBER folderCaption CONSTANT)
    Q_PROPERTY(QColor folderCaptionDark MEMBER folderCaptionDark CONSTANT)
    Q_PROPERTY(QColor macroProtein MEMBER macroProtein CONSTANT)
    Q_PROPERTY(QColor macroCarbs MEMBER macroCarbs CONSTANT)
    Q_PROPERTY(QColor macroFat MEMBER macroFat CONSTANT)
    Q_PROPERTY(QColor sleepDeep MEMBER sleepDeep CONSTANT)
    Q_PROPERTY(QColor sleepLight MEMBER sleepLight CONSTANT)
    Q_PROPERTY(QColor sessionTeal MEMBER sessionTeal CONSTANT)
    Q_PROPERTY(QColor slate MEMBER slate CONSTANT)
    Q_PROPERTY(QColor sleepAwake MEMBER sleepAwake CONSTANT)
    Q_PROPERTY(QColor ribbonSky MEMBER ribbonSky CONSTANT)
    Q_PROPERTY(QColor ribbonViolet MEMBER ribbonViolet CONSTANT)
    Q_PROPERTY(QColor ribbonLilac MEMBER ribbonLilac CONSTANT)
    Q_PROPERTY(QColor ribbonAzure MEMBER ribbonAzure CONSTANT)
    Q_PROPERTY(QColor ribbonCyan MEMBER ribbonCyan CONSTANT)
    Q_PROPERTY(QColor glowHalo MEMBER glowHalo CONSTANT)
    Q_PROPERTY(QColor plainGround MEMBER plainGround CONSTANT)
    Q_PROPERTY(QColor plainInk MEMBER plainInk CONSTANT)
    Q_PROPERTY(QColor plainInkSoft MEMBER plainInkSoft CONSTANT)
    Q_PROPERTY(QColor diagnostic MEMBER diagnostic CONSTANT)
    Q_PROPERTY(QColor emergency MEMBER emergency CONSTANT)
    Q_PROPERTY(QColor emergencyDeep MEMBER emergencyDeep CONSTANT)
    Q_PROPERTY(QColor qrInk MEMBER qrInk CONSTANT)

public:
    using QObject::QObject;

    const QColor blue{0x25, 0x63, 0xEB};
    const QColor grey{0xC7, 0xC7, 0xCC};
    // The fill of the kit's panels and tiles, and the text on its blue.
    const QColor panel{0xFF, 0xFF, 0xFF};
    const QColor secondaryText{0x5C, 0x5C, 0x62};
    const QColor hairline{QColor::fromRgba(0x12000000)};
    const QColor emphasisFill{0x1D, 0x1D, 0x1F};
    const QColor emphasisCaption{0x98, 0x98, 0x9D};
    const QColor emphasisValue{0xF5, 0xF5, 0xF7};
    const QColor tileBorderLight{0xEC, 0xEC, 0xEF};
    const QColor tileFillDark{0x26, 0x28, 0x2D};
    // The brand gradient of the round back buttons.
    const QColor brandCyan{0x22, 0xB8, 0xE8};
    const QColor brandBlue{0x25, 0x63, 0xEB};
    const QColor brandViolet{0x7C, 0x3A, 0xED};
    // Text and glyphs on the brand's and the alarm's fills.
    const QColor onBrand{0xFF, 0xFF, 0xFF};
    // The home hero's background: pale in the light theme, deep blue in the dark.
    const QColor heroLightStart{0xF5, 0xF8, 0xFF};
    const QColor heroLightEnd{0xEE, 0xF0, 0xFD};
    const QColor heroDarkStart{0x0B, 0x1A, 0x3F};
    const QColor heroDarkEnd{0x1E, 0x1B, 0x4B};
    // What shadows and dimming are made of, at an opacity.
    const QColor shadow{0x00, 0x00, 0x00};
    // The selected entry's icon and the menus' actions.
    const QColor selection{0x3B, 0x5B, 0xDB};
    // The navy that the shell's shadows and edges are made of.
    const QColor shadowInk{0x14, 0x20, 0x3C};
    // Failed checks and destructive actions; success; a warning.
    const QColor danger{0xEF, 0x44, 0x44};
    const QColor dangerStrong{0xDC, 0x26, 0x26};
    const QColor success{0x16, 0xA3, 0x4A};
    const QColor warning{0xD9, 0x77, 0x06};
    // The person badge's tiles: a tint and its light ground each.
    const QColor tileRose{0xF4, 0x3F, 0x5E};
    // The settings page's medical record and devices tiles.
    const QColor tilePink{0xDB, 0x27, 0x77};
    const QColor tileSky{0x0E, 0xA5, 0xE9};
    const QColor tileRoseLight{0xFF, 0xE4, 0xEA};
    const QColor tileBlue{0x3B, 0x82, 0xF6};
    const QColor tileBlueLight{0xDB, 0xEA, 0xFE};
    const QColor tileAmber{0xF5, 0x9E, 0x0B};
    const QColor tileAmberLight{0xFE, 0xF3, 0xC7};
    const QColor tileGreen{0x22, 0xC5, 0x5E};
    const QColor tileGreenLight{0xDC, 0xFC, 0xE7};
    const QColor ringShadow{0x37, 0x30, 0xA3};
    // The badge's coloured shadows and the two soft blobs inside its glass.
    const QColor badgeGlowSky{0x38, 0xBD, 0xF8};
    const QColor badgeGlowViolet{0xA7, 0x8B, 0xFA};
    const QColor badgeBlobSky{0x7D, 0xD3, 0xFC};
    const QColor badgeBlobViolet{0xB7, 0x94, 0xF6};
    // The ink and caption of a code shown on white for a camera.
    const QColor codeInk{0x0F, 0x17, 0x2A};
    const QColor codeCaption{0x94, 0xA3, 0xB8};
    // The entry screens' error box.
    const QColor errorFill{0xFE, 0xE2, 0xE2};
    const QColor errorBorder{0xF8, 0x71, 0x71};
    const QColor errorText{0xB9, 0x1C, 0x1C};
    const QColor errorTitle{0x99, 0x1B, 0x1B};
    // The snack bar in its three tones.
    const QColor noticeFill{0x32, 0x32, 0x32};
    const QColor noticeWarning{0xF5, 0x7C, 0x00};
    const QColor noticeError{0xD3, 0x2F, 0x2F};
    // The brand's gradient steps beside brandBlue on its buttons.
    const QColor brandAzure{0x3B, 0x82, 0xF6};
    const QColor brandIndigo{0x63, 0x66, 0xF1};
    const QColor brandNavy{0x1E, 0x3A, 0x8A};
    const QColor brandIndigoDeep{0x4F, 0x46, 0xE5};
    // A form's own error line.
    const QColor errorTag{0xE5, 0x48, 0x4D};
    // The document folders' two accents and their captions on light and dark.
    const QColor folderBlue{0x2F, 0x6B, 0xFF};
    const QColor folderPink{0xE9, 0x40, 0x9A};
    const QColor folderCaption{0x6B, 0x6B, 0x72};
    const QColor folderCaptionDark{0xA1, 0xA1, 0xA8};
    // Protein, carbohydrates and fat.
    const QColor macroProtein{0x3B, 0x82, 0xF6};
    const QColor macroCarbs{0xF5, 0x9E, 0x0B};
    const QColor macroFat{0xEC, 0x48, 0x99};
    // Sleep stages beside brandViolet for REM.
    const QColor sleepDeep{0x4C, 0x1D, 0x95};
    const QColor sleepLight{0xA7, 0x8B, 0xFA};
    // The session lengths' chips, and a quiet cancel beside them.
    const QColor sessionTeal{0x0D, 0x94, 0x88};
    const QColor slate{0x64, 0x74, 0x8B};
    const QColor sleepAwake{0xDD, 0xD6, 0xFE};
    // The family screens' two ribbons, front (sky, azure, violet) and back
    // (lilac, sky blue, cyan).
    const QColor ribbonSky{0x38, 0xBD, 0xF8};
    const QColor ribbonViolet{0x8B, 0x5C, 0xF6};
    const QColor ribbonLilac{0xA7, 0x8B, 0xFA};
    const QColor ribbonAzure{0x60, 0xA5, 0xFA};
    const QColor ribbonCyan{0x22, 0xD3, 0xEE};
    // The ring of their glow, between its bright middle and its rim.
    const QColor glowHalo{0x93, 0xC5, 0xFD};
    // Drawn before the theme is known, or when start-up failed.
    const QColor plainGround{0xF5, 0xF5, 0xF5};
    const QColor plainInk{0x11, 0x11, 0x11};
    const QColor plainInkSoft{0x3A, 0x3A, 0x3F};
    // The session diagnostic under the login form.
    const QColor diagnostic{0x80, 0x80, 0x80};
    // The emergency card's red, the deep end of its gradient, and the dark
    // modules of its QR codes.
    const QColor emergency{0xE5, 0x48, 0x4D};
    const QColor emergencyDeep{0xB4, 0x23, 0x2A};
    const QColor qrInk{0x11, 0x18, 0x27};
};

} // namespace zivazivu
