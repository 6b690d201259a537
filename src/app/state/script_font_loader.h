// Loads the script font of the interface's locale and, once it is loaded,
// makes it the fallback of Inter, the interface's text font.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <memory>

namespace zivazivu {

class ScheduledCall;
class ScriptFonts;

class ScriptFontLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A locale tag ("ja_JP"), usually LocaleProvider's.
    Q_PROPERTY(QString localeTag READ localeTag WRITE setLocaleTag NOTIFY localeTagChanged)
    Q_PROPERTY(QStringList families READ families NOTIFY familiesChanged)
public:
    // A family that failed to load is tried again after the first delay,
    // then after twice the last one, up to the longest, for as long as the
    // locale needs it.
    static constexpr std::chrono::seconds kFirstRetry{5};
    static constexpr std::chrono::seconds kLongestRetry{300};

    explicit ScriptFontLoader(QObject* parent = nullptr);
    ScriptFontLoader(ScriptFonts& fonts, QObject* parent = nullptr);
    ~ScriptFontLoader() override;

    QString localeTag() const { return m_localeTag; }
    void setLocaleTag(const QString& tag);
    QStringList families() const { return m_families; }

Q_SIGNALS:
    void localeTagChanged();
    void familiesChanged();

private:
    void refresh();
    void retryLater(const QString& family);

    ScriptFonts& m_fonts;
    QString m_localeTag;
    QStringList m_families;
    std::chrono::seconds m_nextRetry = kFirstRetry;
    std::unique_ptr<ScheduledCall> m_retry;
};

} // namespace zivazivu
