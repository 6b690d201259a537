#include "core/theme/script_fonts.h"

#include "core/deployment_settings.h"
#include "core/error_text.h"
#include "core/log.h"

#include <QFile>
#include <QFontDatabase>

#include <array>
#include <vector>

namespace zivazivu {
namespace {

using namespace std::chrono_literals;

// The CJK files are large; a slow line may need minutes for one.
constexpr auto kDownloadTimeout = 180s;

// Fonts built into the library but kept out of ":/fonts", so that only the
// languages that need them pay for their loading.
const QString kEmbeddedFolder = QStringLiteral(":/script-fonts/");

struct FamilyRow {
    const char* language;
    const char* name;
    std::array<const char*, 2> files;
    // The region of the language's own faces in a CJK collection ("KR" in
    // "Noto Sans CJK KR"), so that Han characters take the language's forms.
    const char* region = nullptr;
    bool embedded = false;
};

constexpr std::array kFamilies{
    FamilyRow{"ja", "NotoSansJP", {"cjk/NotoSansJP-Regular.otf", "cjk/NotoSansJP-Bold.otf"}, "JP"},
    FamilyRow{"ko", "NotoSansKR", {"cjk/NotoSansKR-Regular.otf", "cjk/NotoSansKR-Bold.otf"}, "KR"},
    FamilyRow{"zh", "NotoSansSC", {"cjk/NotoSansSC-Regular.otf", "cjk/NotoSansSC-Bold.otf"}, "SC"},
    FamilyRow{"ar",
              "NotoSansArabic",
              {"arabic/NotoSansArabic-Regular.ttf", "arabic/NotoSansArabic-Bold.ttf"}},
    FamilyRow{"hi",
              "NotoSansDevanagari",
              {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"},
              nullptr,
              true},
};

// The language's own faces first, the rest in the font database's order.
QStringList ownFacesFirst(const QStringList& names, const QString& region) {
    if (region.isEmpty())
        return names;
    QStringList own;
    QStringList others;
    for (const QString& name : names)
        (name.endsWith(QLatin1Char(' ') + region) ? own : others).append(name);
    return own + others;
}

FontFiles::Bytes embeddedBytes(const QString& file) {
    QFile font(kEmbeddedFolder + file);
    if (!font.open(QIODevice::ReadOnly))
        throw FontFileError(QStringLiteral("font %1: not built in").arg(file).toStdString());
    return FontFiles::Bytes{font.readAll(), false};
}

} // namespace

ScriptFonts::ScriptFonts(std::unique_ptr<FontFiles> files, QObject* parent)
    : QObject(parent)
    , m_files(std::move(files)) {}

ScriptFonts::~ScriptFonts() = default;

ScriptFonts& ScriptFonts::instance() {
    // Lives for the process: loaded families stay registered until it ends.
    static ScriptFonts* fonts = new ScriptFonts(std::make_unique<FontFiles>(
        DeploymentSettings::instance().webSite, FontFiles::defaultCacheDir(), kDownloadTimeout));
    return *fonts;
}

std::optional<ScriptFamily> ScriptFonts::familyFor(const QLocale& locale) {
    const QString language = QLocale::languageToCode(locale.language());
    for (const FamilyRow& row : kFamilies) {
        if (language == QLatin1String(row.language)) {
            QStringList files;
            for (const char* file : row.files)
                files.append(QString::fromLatin1(file));
            return ScriptFamily{QString::fromLatin1(row.name), files,
                                QString::fromLatin1(row.region ? row.region : ""), row.embedded};
        }
    }
    return std::nullopt;
}

void ScriptFonts::ensureFor(const QLocale& locale) {
    std::optional<ScriptFamily> family = familyFor(locale);
    if (!family || m_started.contains(family->name))
        return;
    m_started.insert(family->name);
    load(std::move(*family));
}

QStringList ScriptFonts::apply(const QStringList& base, const QLocale& locale) const {
    const std::optional<ScriptFamily> family = familyFor(locale);
    if (!family || !m_loaded.contains(family->name))
        return base;
    QStringList families = base;
    for (const QString& name : ownFacesFirst(m_registered.value(family->name), family->region)) {
        if (!families.contains(name))
            families.append(name);
    }
    return families;
}

QCoro::Task<void> ScriptFonts::load(ScriptFamily family) {
    std::vector<int> ids;
    try {
        // Both files download at once; every download is awaited before a
        // failure goes on, so that none outlives this load.
        std::vector<QCoro::Task<FontFiles::Bytes>> fetches;
        for (const QString& file : family.files) {
            if (!family.embedded)
                fetches.push_back(m_files->fontBytes(file));
        }
        std::vector<FontFiles::Bytes> fetched;
        if (family.embedded) {
            for (const QString& file : family.files)
                fetched.push_back(embeddedBytes(file));
        }
        std::exception_ptr firstFailure;
        for (auto& fetch : fetches) {
            try {
                fetched.push_back(co_await std::move(fetch));
            } catch (...) {
                if (!firstFailure)
                    firstFailure = std::current_exception();
            }
        }
        if (firstFailure)
            std::rethrow_exception(firstFailure);

        QStringList names;
        for (std::size_t i = 0; i < fetched.size(); ++i) {
            ids.push_back(co_await registerFile(family.files[int(i)], std::move(fetched[i])));
            for (const QString& name : QFontDatabase::applicationFontFamilies(ids.back())) {
                if (!names.contains(name))
                    names.append(name);
            }
        }
        m_registered.insert(family.name, names);
        m_loaded.insert(family.name);
        Q_EMIT loadedChanged();
    } catch (...) {
        for (int id : ids)
            QFontDatabase::removeApplicationFont(id);
        const QString error = errorText(std::current_exception());
        qCWarning(lcFonts).noquote().nospace() << "Script font " << family.name << ": " << error;
        m_started.remove(family.name);
        Q_EMIT loadFailed(family.name, error);
    }
}

QCoro::Task<int> ScriptFonts::registerFile(QString relativePath, FontFiles::Bytes bytes) {
    int id = QFontDatabase::addApplicationFontFromData(bytes.data);
    if (id < 0) {
        // A damaged cache file is fetched once more; a download that is no
        // font is not kept either.
        m_files->forget(relativePath);
        if (bytes.fromCache) {
            id = QFontDatabase::addApplicationFontFromData(
                (co_await m_files->fontBytes(relativePath)).data);
            if (id < 0)
                m_files->forget(relativePath);
        }
    }
    if (id < 0)
        throw FontFileError(QStringLiteral("font %1: not a font the text engine can read")
                                .arg(relativePath)
                                .toStdString());
    co_return id;
}

} // namespace zivazivu

#include "moc_script_fonts.cpp"
