// Fonts for the scripts Inter lacks (Japanese, Korean, Chinese, Arabic,
// Devanagari): fetched (or, for Devanagari, read from the library) on first
// need, registered with the font database at run time and then added as the
// fallback of the interface's text.
#pragma once

#include "core/theme/font_files.h"

#include <QLocale>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

namespace zivazivu {

struct ScriptFamily {
    QString name;          // "NotoSansJP"
    QStringList files;     // relative to the web site's fonts folder, regular first
    QString region;        // "KR": the faces of a CJK collection that come first
    bool embedded = false; // built into the library instead of downloaded
};

class ScriptFonts : public QObject {
    Q_OBJECT
public:
    explicit ScriptFonts(std::unique_ptr<FontFiles> files, QObject* parent = nullptr);
    ~ScriptFonts() override;

    // The process-wide loader, over the web site of the deployment.
    static ScriptFonts& instance();

    // The family the locale's script needs, if any; the language is taken in
    // its canonical form ("iw" reads as "he").
    static std::optional<ScriptFamily> familyFor(const QLocale& locale);

    // Starts loading the locale's family unless it is loading or loaded;
    // returns at once.
    void ensureFor(const QLocale& locale);

    // The names of the families registered so far.
    QSet<QString> loaded() const { return m_loaded; }
    // The font families for text in this locale: `base`, then those of the
    // locale's script family once it is loaded.
    QStringList apply(const QStringList& base, const QLocale& locale) const;

Q_SIGNALS:
    // A family finished loading; loaded() holds it.
    void loadedChanged();
    // A family could not be loaded; the next ensureFor tries again.
    void loadFailed(const QString& family, const QString& error);

private:
    QCoro::Task<void> load(ScriptFamily family);
    QCoro::Task<int> registerFile(QString relativePath, FontFiles::Bytes bytes);

    std::unique_ptr<FontFiles> m_files;
    QSet<QString> m_started;
    QSet<QString> m_loaded;
    QHash<QString, QStringList> m_registered; // family name -> the font database's names
};

} // namespace zivazivu
