// Loads the script font of the interface's locale and, once it is loaded,
// makes it the fallback of Inter, the interface's text font.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ScriptFonts;

class ScriptFontLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A locale tag ("ja_JP"), usually LocaleProvider's.
    Q_PROPERTY(QString localeTag READ localeTag WRITE setLocaleTag NOTIFY localeTagChanged)
    Q_PROPERTY(QStringList families READ families NOTIFY familiesChanged)
public:
    explicit ScriptFontLoader(QObject* parent = nullptr);
    ScriptFontLoader(ScriptFonts& fonts, QObject* parent = nullptr);

    QString localeTag() const { return m_localeTag; }
    void setLocaleTag(const QString& tag);
    QStringList families() const { return m_families; }

Q_SIGNALS:
    void localeTagChanged();
    void familiesChanged();

private:
    void refresh();

    ScriptFonts& m_fonts;
    QString m_localeTag;
    QStringList m_families;
};

} // namespace zivazivu
