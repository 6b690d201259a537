#include "state/toolkit_translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>

namespace zivazivu {
namespace {

constexpr std::array modules{"qtbase", "qtdeclarative"};

// Qt names most files by the bare code; Chinese comes only per script region.
// Portuguese has no file of its own: the Brazilian one would not match the
// European texts of the catalogue, so it is not taken.
QString fileSuffix(const QString& language) {
    static const QHash<QString, QString> regional{{u"zh"_qs, u"zh_CN"_qs}};
    return regional.value(language, language);
}

} // namespace

ToolkitTranslations& ToolkitTranslations::application() {
    static ToolkitTranslations translations;
    return translations;
}

void ToolkitTranslations::load(const QString& language) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (std::size_t i = 0; i < modules.size(); ++i) {
        std::unique_ptr<QTranslator>& installed = m_translators[i];
        if (installed) {
            QCoreApplication::removeTranslator(installed.get());
            installed.reset();
        }
        auto translator = std::make_unique<QTranslator>();
        const QString name = QLatin1String(modules[i]) + u'_' + fileSuffix(language);
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            installed = std::move(translator);
    }
}

QStringList ToolkitTranslations::loadedFiles() const {
    QStringList files;
    for (const auto& translator : m_translators) {
        if (translator)
            files.append(translator->filePath());
    }
    return files;
}

} // namespace zivazivu
