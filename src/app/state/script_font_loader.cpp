#include "state/script_font_loader.h"

#include "core/theme/script_fonts.h"

#include <QFont>

namespace zivazivu {
namespace {
const QString kInter = QStringLiteral("Inter");
const QStringList kBaseFamilies{kInter};
} // namespace

ScriptFontLoader::ScriptFontLoader(QObject* parent)
    : ScriptFontLoader(ScriptFonts::instance(), parent) {}

ScriptFontLoader::ScriptFontLoader(ScriptFonts& fonts, QObject* parent)
    : QObject(parent)
    , m_fonts(fonts)
    , m_families(kBaseFamilies) {
    connect(&m_fonts, &ScriptFonts::loadedChanged, this, &ScriptFontLoader::refresh);
}

void ScriptFontLoader::setLocaleTag(const QString& tag) {
    if (tag == m_localeTag)
        return;
    m_localeTag = tag;
    Q_EMIT localeTagChanged();
    m_fonts.ensureFor(QLocale(tag));
    refresh();
}

void ScriptFontLoader::refresh() {
    const QStringList families = m_fonts.apply(kBaseFamilies, QLocale(m_localeTag));
    if (families == m_families)
        return;
    m_families = families;
    // Text set in Inter falls back to the script's font for what Inter lacks.
    // A fallback once given stays: taking one away from the font that text
    // already laid out uses scrambles that text's glyphs.
    QFont::insertSubstitutions(kInter, m_families.mid(1));
    Q_EMIT familiesChanged();
}

} // namespace zivazivu

#include "moc_script_font_loader.cpp"
