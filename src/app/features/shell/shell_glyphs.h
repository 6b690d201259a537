// The outline icon font's glyphs of the shell, one per role.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

namespace shell_glyphs {

// These codes lie in Unicode's private use area, so a glyph shows as meant only in text drawn with
// the icon font. Being inline, each constant is one object shared by the sources that include this
// header. kHome, kConditions and kSettings are also names of routes in shell_routes, so code that
// imports both namespaces can't use them unqualified; the sidebar menu's defaultItems imports only
// this one.
inline const QString kHome = QStringLiteral("\ue0f5");
inline const QString kCalendar = QStringLiteral("\ue063");
// The same code as ShellGlyphs::chat, but a literal of its own: a new icon for the assistant has
// to be set in both places to keep them alike.
inline const QString kAssistant = QStringLiteral("\ue116");
inline const QString kSymptoms = QStringLiteral("\ue038");
inline const QString kMedications = QStringLiteral("\ue3bd");
inline const QString kVitals = QStringLiteral("\ue36e");
inline const QString kSleep = QStringLiteral("\ue11e");
inline const QString kActivity = QStringLiteral("\ue3b9");
inline const QString kNutrition = QStringLiteral("\ue34e");
inline const QString kImmunity = QStringLiteral("\ue158");
inline const QString kMindfulness = QStringLiteral("\ue3c6");
inline const QString kWeight = QStringLiteral("\ue212");
inline const QString kConditions = QStringLiteral("\ue0f2");
inline const QString kDoctors = QStringLiteral("\ue2f1");
inline const QString kDocuments = QStringLiteral("\ue0d7");
// Shares its code with ShellGlyphs::fileText, again as two separate literals, so changing one
// leaves the other as it was.
inline const QString kRecord = QStringLiteral("\ue0cc");
inline const QString kReports = QStringLiteral("\ue2a3");
inline const QString kImpact = QStringLiteral("\ue2d7");
inline const QString kSettings = QStringLiteral("\ue154");

} // namespace shell_glyphs

// The glyphs the shell's views draw.
class ShellGlyphs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString search MEMBER search CONSTANT)
    Q_PROPERTY(QString chevronDown MEMBER chevronDown CONSTANT)
    Q_PROPERTY(QString check MEMBER check CONSTANT)
    Q_PROPERTY(QString look MEMBER look CONSTANT)
    Q_PROPERTY(QString manage MEMBER manage CONSTANT)
    Q_PROPERTY(QString bell MEMBER bell CONSTANT)
    Q_PROPERTY(QString chat MEMBER chat CONSTANT)
    Q_PROPERTY(QString close MEMBER close CONSTANT)
    Q_PROPERTY(QString mic MEMBER mic CONSTANT)
    Q_PROPERTY(QString stop MEMBER stop CONSTANT)
    Q_PROPERTY(QString camera MEMBER camera CONSTANT)
    Q_PROPERTY(QString paperclip MEMBER paperclip CONSTANT)
    Q_PROPERTY(QString sparkles MEMBER sparkles CONSTANT)
    Q_PROPERTY(QString arrowUp MEMBER arrowUp CONSTANT)
    Q_PROPERTY(QString fileText MEMBER fileText CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
    Q_PROPERTY(QString plus MEMBER plus CONSTANT)
    Q_PROPERTY(QString settings MEMBER settings CONSTANT)

public:
    using QObject::QObject;

    // These members are set as the object is built and const from then on, which is what CONSTANT
    // promises to QML: a binding reads the glyph and expects no change signal.
    const QString search = QStringLiteral("\ue151");
    const QString chevronDown = QStringLiteral("\ue06d");
    const QString check = QStringLiteral("\ue06c");
    const QString look = QStringLiteral("\ue1dd");
    const QString manage = QStringLiteral("\ue342");
    const QString bell = QStringLiteral("\ue059");
    const QString chat = QStringLiteral("\ue116");
    const QString close = QStringLiteral("\ue1b2");
    const QString mic = QStringLiteral("\ue118");
    const QString stop = QStringLiteral("\ue167");
    const QString camera = QStringLiteral("\ue064");
    const QString paperclip = QStringLiteral("\ue12d");
    const QString sparkles = QStringLiteral("\ue412");
    const QString arrowUp = QStringLiteral("\ue04a");
    const QString fileText = QStringLiteral("\ue0cc");
    const QString image = QStringLiteral("\ue0f6");
    const QString plus = QStringLiteral("\ue13d");
    // Copied from the sidebar's constant instead of repeating its code, so both places follow one
    // change.
    const QString settings = shell_glyphs::kSettings;
};

} // namespace zivazivu
