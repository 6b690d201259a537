#include "state/toolkit_translations.h"

#include "l10n/app_localizations.h"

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

// The labels of Qt's own file dialog, in the catalogue's words.
class DialogTexts final : public QTranslator {
public:
    explicit DialogTexts(std::shared_ptr<const AppLocalizations> texts)
        : m_texts(std::move(texts)) {}

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const QByteArrayView where(context);
        const QByteArrayView what(source);
        if (where == "FileDialog") {
            if (what == "File name")
                return m_texts->fdNumeFisier();
            if (what == "Filter")
                return m_texts->fdFiltru();
        } else if (where == "QPlatformTheme") {
            if (what == "Open")
                return m_texts->fdDeschide();
            if (what == "Save")
                return m_texts->commonSave();
            if (what == "Cancel")
                return m_texts->cancel();
        }
        return {};
    }

    bool isEmpty() const override { return false; }

private:
    std::shared_ptr<const AppLocalizations> m_texts;
};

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
    // Installed last, so asked first.
    if (m_dialogTexts)
        QCoreApplication::removeTranslator(m_dialogTexts.get());
    m_dialogTexts.reset();
    if (auto texts = newAppLocalizations(language)) {
        m_dialogTexts = std::make_unique<DialogTexts>(std::move(texts));
        QCoreApplication::installTranslator(m_dialogTexts.get());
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
