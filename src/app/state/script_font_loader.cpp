#include "state/script_font_loader.h"

#include "core/clock.h"
#include "core/theme/script_fonts.h"

#include <QFont>

#include <algorithm>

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
    connect(&m_fonts, &ScriptFonts::loadFailed, this, &ScriptFontLoader::retryLater);
}

ScriptFontLoader::~ScriptFontLoader() = default;

void ScriptFontLoader::setLocaleTag(const QString& tag) {
    if (tag == m_localeTag)
        return;
    m_localeTag = tag;
    // Another language starts its own back-off; the old one needs no font.
    m_retry.reset();
    m_nextRetry = kFirstRetry;
    Q_EMIT localeTagChanged();
    m_fonts.ensureFor(QLocale(tag));
    refresh();
}

// Text in the script stays as boxes until its font is there: a failed
// download (the machine offline, the site down) is tried again.
void ScriptFontLoader::retryLater(const QString& family) {
    const std::optional<ScriptFamily> needed = ScriptFonts::familyFor(QLocale(m_localeTag));
    if (!needed || needed->name != family)
        return;
    const std::chrono::seconds delay = m_nextRetry;
    m_nextRetry = std::min(m_nextRetry * 2, kLongestRetry);
    m_retry =
        Clock::instance().callAfter(delay, [this] { m_fonts.ensureFor(QLocale(m_localeTag)); });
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
