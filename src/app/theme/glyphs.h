// The outline icon font and the glyphs the shared elements draw themselves.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Holds one string per icon, plus the font's name in `family`, and hands them to QML through
// MEMBER properties, for which moc generates the read access. CONSTANT fits because the members
// are const and set by their initializers, so bindings need no change signal. A new icon takes two
// edits: the member below and its Q_PROPERTY line. A member without the line compiles but is
// undefined in QML; a line that names no member does not compile. The class is default
// constructible and has no create() function, so the QML engine makes the singleton itself.
class Glyphs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString arrowLeft MEMBER arrowLeft CONSTANT)
    Q_PROPERTY(QString arrowRight MEMBER arrowRight CONSTANT)
    Q_PROPERTY(QString baby MEMBER baby CONSTANT)
    Q_PROPERTY(QString ban MEMBER ban CONSTANT)
    Q_PROPERTY(QString bandage MEMBER bandage CONSTANT)
    Q_PROPERTY(QString barChart MEMBER barChart CONSTANT)
    Q_PROPERTY(QString bell MEMBER bell CONSTANT)
    Q_PROPERTY(QString brain MEMBER brain CONSTANT)
    Q_PROPERTY(QString briefcaseMedical MEMBER briefcaseMedical CONSTANT)
    Q_PROPERTY(QString building MEMBER building CONSTANT)
    Q_PROPERTY(QString cake MEMBER cake CONSTANT)
    Q_PROPERTY(QString calendar MEMBER calendar CONSTANT)
    Q_PROPERTY(QString calendarSync MEMBER calendarSync CONSTANT)
    Q_PROPERTY(QString calendarCheck MEMBER calendarCheck CONSTANT)
    Q_PROPERTY(QString camera MEMBER camera CONSTANT)
    Q_PROPERTY(QString check MEMBER check CONSTANT)
    Q_PROPERTY(QString chevronDown MEMBER chevronDown CONSTANT)
    Q_PROPERTY(QString chevronLeft MEMBER chevronLeft CONSTANT)
    Q_PROPERTY(QString chevronRight MEMBER chevronRight CONSTANT)
    Q_PROPERTY(QString chevronUp MEMBER chevronUp CONSTANT)
    Q_PROPERTY(QString circleAlert MEMBER circleAlert CONSTANT)
    Q_PROPERTY(QString circleCheck MEMBER circleCheck CONSTANT)
    Q_PROPERTY(QString circleHelp MEMBER circleHelp CONSTANT)
    Q_PROPERTY(QString clock MEMBER clock CONSTANT)
    Q_PROPERTY(QString cloudOff MEMBER cloudOff CONSTANT)
    Q_PROPERTY(QString compass MEMBER compass CONSTANT)
    Q_PROPERTY(QString copy MEMBER copy CONSTANT)
    Q_PROPERTY(QString cross MEMBER cross CONSTANT)
    Q_PROPERTY(QString ellipsisVertical MEMBER ellipsisVertical CONSTANT)
    Q_PROPERTY(QString externalLink MEMBER externalLink CONSTANT)
    Q_PROPERTY(QString eye MEMBER eye CONSTANT)
    Q_PROPERTY(QString droplet MEMBER droplet CONSTANT)
    Q_PROPERTY(QString family MEMBER family CONSTANT)
    Q_PROPERTY(QString fileHeart MEMBER fileHeart CONSTANT)
    Q_PROPERTY(QString fileText MEMBER fileText CONSTANT)
    Q_PROPERTY(QString ganttChart MEMBER ganttChart CONSTANT)
    Q_PROPERTY(QString flame MEMBER flame CONSTANT)
    Q_PROPERTY(QString flask MEMBER flask CONSTANT)
    Q_PROPERTY(QString folder MEMBER folder CONSTANT)
    Q_PROPERTY(QString folderBookmark MEMBER folderBookmark CONSTANT)
    Q_PROPERTY(QString folderHeart MEMBER folderHeart CONSTANT)
    Q_PROPERTY(QString frown MEMBER frown CONSTANT)
    Q_PROPERTY(QString handHeart MEMBER handHeart CONSTANT)
    Q_PROPERTY(QString globe MEMBER globe CONSTANT)
    Q_PROPERTY(QString handHelping MEMBER handHelping CONSTANT)
    Q_PROPERTY(QString heart MEMBER heart CONSTANT)
    Q_PROPERTY(QString hospital MEMBER hospital CONSTANT)
    Q_PROPERTY(QString history MEMBER history CONSTANT)
    Q_PROPERTY(QString house MEMBER house CONSTANT)
    Q_PROPERTY(QString inbox MEMBER inbox CONSTANT)
    Q_PROPERTY(QString landmark MEMBER landmark CONSTANT)
    Q_PROPERTY(QString languages MEMBER languages CONSTANT)
    Q_PROPERTY(QString layoutDashboard MEMBER layoutDashboard CONSTANT)
    Q_PROPERTY(QString link MEMBER link CONSTANT)
    Q_PROPERTY(QString mail MEMBER mail CONSTANT)
    Q_PROPERTY(QString mapPin MEMBER mapPin CONSTANT)
    Q_PROPERTY(QString lock MEMBER lock CONSTANT)
    Q_PROPERTY(QString logOut MEMBER logOut CONSTANT)
    Q_PROPERTY(QString mars MEMBER mars CONSTANT)
    Q_PROPERTY(QString minus MEMBER minus CONSTANT)
    Q_PROPERTY(QString moon MEMBER moon CONSTANT)
    Q_PROPERTY(QString moveHorizontal MEMBER moveHorizontal CONSTANT)
    Q_PROPERTY(QString navigation MEMBER navigation CONSTANT)
    Q_PROPERTY(QString pencil MEMBER pencil CONSTANT)
    Q_PROPERTY(QString percent MEMBER percent CONSTANT)
    Q_PROPERTY(QString phone MEMBER phone CONSTANT)
    Q_PROPERTY(QString pill MEMBER pill CONSTANT)
    Q_PROPERTY(QString plus MEMBER plus CONSTANT)
    Q_PROPERTY(QString qrCode MEMBER qrCode CONSTANT)
    Q_PROPERTY(QString receipt MEMBER receipt CONSTANT)
    Q_PROPERTY(QString refresh MEMBER refresh CONSTANT)
    Q_PROPERTY(QString rotateCcw MEMBER rotateCcw CONSTANT)
    Q_PROPERTY(QString save MEMBER save CONSTANT)
    Q_PROPERTY(QString search MEMBER search CONSTANT)
    Q_PROPERTY(QString shieldCheck MEMBER shieldCheck CONSTANT)
    Q_PROPERTY(QString slidersHorizontal MEMBER slidersHorizontal CONSTANT)
    Q_PROPERTY(QString smartphone MEMBER smartphone CONSTANT)
    Q_PROPERTY(QString sparkles MEMBER sparkles CONSTANT)
    Q_PROPERTY(QString stethoscope MEMBER stethoscope CONSTANT)
    Q_PROPERTY(QString star MEMBER star CONSTANT)
    Q_PROPERTY(QString sun MEMBER sun CONSTANT)
    Q_PROPERTY(QString tabletSmartphone MEMBER tabletSmartphone CONSTANT)
    Q_PROPERTY(QString trash MEMBER trash CONSTANT)
    Q_PROPERTY(QString unlink MEMBER unlink CONSTANT)
    Q_PROPERTY(QString user MEMBER user CONSTANT)
    Q_PROPERTY(QString userPlus MEMBER userPlus CONSTANT)
    Q_PROPERTY(QString users MEMBER users CONSTANT)
    Q_PROPERTY(QString userSearch MEMBER userSearch CONSTANT)
    Q_PROPERTY(QString venus MEMBER venus CONSTANT)
    Q_PROPERTY(QString watch MEMBER watch CONSTANT)
    Q_PROPERTY(QString zoomIn MEMBER zoomIn CONSTANT)
    Q_PROPERTY(QString zoomOut MEMBER zoomOut CONSTANT)

public:
    using QObject::QObject;

    // The icons sit in Unicode's private use area (U+E000 to U+F8FF), where characters have no
    // standard meaning. The string draws an arrow only in text set in the font that `family`
    // names; in another font it shows a missing or unrelated glyph. Each icon string is a single
    // UTF-16 unit, so its length is 1. QStringLiteral keeps the characters in the program's
    // read-only data, so copying a member allocates nothing.
    const QString arrowLeft = QStringLiteral("\ue048");
    const QString arrowRight = QStringLiteral("\ue049");
    const QString baby = QStringLiteral("\ue2ce");
    const QString ban = QStringLiteral("\ue051");
    const QString bandage = QStringLiteral("\ue61d");
    const QString barChart = QStringLiteral("\ue2a3");
    const QString bell = QStringLiteral("\ue059");
    // The same glyph that designGlyph() gives for design code point 0xF1C6. The table in
    // design_glyphs.cpp repeats the value instead of reading it from here, so a font build with
    // other code points means changing both places.
    const QString brain = QStringLiteral("\ue3c6");
    const QString briefcaseMedical = QStringLiteral("\ue5d6");
    const QString building = QStringLiteral("\ue1cc");
    const QString cake = QStringLiteral("\ue344");
    const QString calendar = QStringLiteral("\ue063");
    // Related names do not imply related code points: calendar is E063, calendarCheck E2B7 and
    // this one E636. A value has to come from the embedded font, not from its neighbours.
    const QString calendarSync = QStringLiteral("\ue636");
    const QString calendarCheck = QStringLiteral("\ue2b7");
    const QString camera = QStringLiteral("\ue064");
    const QString check = QStringLiteral("\ue06c");
    // The four chevrons run from E06D to E070 in hexadecimal, in the order down, left, right, up.
    // Each is still written out, so no code here depends on the run.
    const QString chevronDown = QStringLiteral("\ue06d");
    const QString chevronLeft = QStringLiteral("\ue06e");
    const QString chevronRight = QStringLiteral("\ue06f");
    const QString chevronUp = QStringLiteral("\ue070");
    const QString circleAlert = QStringLiteral("\ue077");
    const QString circleCheck = QStringLiteral("\ue226");
    const QString circleHelp = QStringLiteral("\ue082");
    const QString clock = QStringLiteral("\ue087");
    const QString cloudOff = QStringLiteral("\ue08d");
    const QString compass = QStringLiteral("\ue09b");
    const QString copy = QStringLiteral("\ue09e");
    const QString cross = QStringLiteral("\ue1b2");
    const QString ellipsisVertical = QStringLiteral("\ue0b7");
    const QString externalLink = QStringLiteral("\ue0b9");
    // Equal to designGlyph(0xF29C), and droplet below to designGlyph(0xF28A).
    const QString eye = QStringLiteral("\ue0ba");
    const QString droplet = QStringLiteral("\ue0b4");
    // Not an icon but the font family's name, meant for the font of the text that shows the
    // glyphs. It must match the name the font is registered under; otherwise Qt substitutes
    // another font and the private use characters lose their icons. Code that walks over all the
    // properties has to leave this one out.
    const QString family = QStringLiteral("lucide");
    const QString fileHeart = QStringLiteral("\ue31b");
    const QString fileText = QStringLiteral("\ue0cc");
    const QString ganttChart = QStringLiteral("\ue4c4");
    // Equal to designGlyph(0xF2E9), so this is another value to change along with that table.
    const QString flame = QStringLiteral("\ue0d2");
    // Not the vessel of the design table: 0xF3D5 there gives E405, noted as test-tube.
    const QString flask = QStringLiteral("\ue0d5");
    const QString folder = QStringLiteral("\ue0d7");
    const QString folderBookmark = QStringLiteral("\ue6f1");
    const QString folderHeart = QStringLiteral("\ue333");
    // Equal to designGlyph(0xF237). Its counterpart smile exists only in the design table, as
    // E164, and has no property here.
    const QString frown = QStringLiteral("\ue0db");
    // A different glyph from the table's plain hand, which is E1D7; handHelping below is a third
    // one.
    const QString handHeart = QStringLiteral("\ue5b9");
    const QString globe = QStringLiteral("\ue0e8");
    const QString handHelping = QStringLiteral("\ue3b8");
    // The plain heart. The design table's entry for the heart, 0xF358, gives E36E, noted as
    // heart-pulse, so the two cannot stand in for each other.
    const QString heart = QStringLiteral("\ue0f2");
    const QString hospital = QStringLiteral("\ue5d8");
    const QString history = QStringLiteral("\ue1f5");
    const QString house = QStringLiteral("\ue0f5");
    const QString inbox = QStringLiteral("\ue0f7");
    const QString landmark = QStringLiteral("\ue23a");
    const QString languages = QStringLiteral("\ue0fe");
    const QString layoutDashboard = QStringLiteral("\ue1c1");
    // Within the class, the members link and unlink hide the POSIX functions of those names; a
    // method added here would have to write ::unlink to reach the function.
    const QString link = QStringLiteral("\ue102");
    const QString mail = QStringLiteral("\ue10f");
    const QString mapPin = QStringLiteral("\ue111");
    const QString lock = QStringLiteral("\ue10b");
    const QString logOut = QStringLiteral("\ue10e");
    const QString mars = QStringLiteral("\ue641");
    const QString minus = QStringLiteral("\ue11c");
    // Equal to designGlyph(0xF3EB).
    const QString moon = QStringLiteral("\ue11e");
    const QString moveHorizontal = QStringLiteral("\ue1c6");
    const QString navigation = QStringLiteral("\ue124");
    const QString pencil = QStringLiteral("\ue1f9");
    const QString percent = QStringLiteral("\ue132");
    const QString phone = QStringLiteral("\ue133");
    // Equal to designGlyph(0xF44F).
    const QString pill = QStringLiteral("\ue3bd");
    const QString plus = QStringLiteral("\ue13d");
    const QString qrCode = QStringLiteral("\ue1df");
    const QString receipt = QStringLiteral("\ue3d3");
    // A separate glyph from rotateCcw below, E145 against E148, so swapping the two names changes
    // the picture.
    const QString refresh = QStringLiteral("\ue145");
    const QString rotateCcw = QStringLiteral("\ue148");
    const QString save = QStringLiteral("\ue14d");
    const QString search = QStringLiteral("\ue151");
    const QString shieldCheck = QStringLiteral("\ue1ff");
    const QString slidersHorizontal = QStringLiteral("\ue29a");
    const QString smartphone = QStringLiteral("\ue163");
    // Equal to designGlyph(0xF2E2), and stethoscope below to designGlyph(0xF505); these are the
    // last two members whose values the design table also holds.
    const QString sparkles = QStringLiteral("\ue412");
    const QString stethoscope = QStringLiteral("\ue2f1");
    const QString star = QStringLiteral("\ue176");
    const QString sun = QStringLiteral("\ue178");
    const QString tabletSmartphone = QStringLiteral("\ue50a");
    const QString trash = QStringLiteral("\ue18e");
    const QString unlink = QStringLiteral("\ue19c");
    const QString user = QStringLiteral("\ue19f");
    const QString userPlus = QStringLiteral("\ue1a2");
    const QString users = QStringLiteral("\ue1a4");
    const QString userSearch = QStringLiteral("\ue579");
    const QString venus = QStringLiteral("\ue645");
    const QString watch = QStringLiteral("\ue1ad");
    // E1B6 and E1B7 differ only in the last digit, and a mix-up would still compile and draw a
    // valid icon, so a changed value has to be checked on screen.
    const QString zoomIn = QStringLiteral("\ue1b6");
    const QString zoomOut = QStringLiteral("\ue1b7");
};

} // namespace zivazivu
