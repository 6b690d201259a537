// Qt's own translations (qtbase, qtdeclarative) for the interface language,
// so the toolkit's labels speak the language the catalogue speaks; the file
// dialog's own labels read from the catalogue, which has every language Qt
// lacks (Romanian among them).
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <memory>

namespace zivazivu {

class ToolkitTranslations {
public:
    // The process's one set, installed on the application.
    static ToolkitTranslations& application();

    // Replaces the installed translations by those of `language` (a bare
    // code); a language Qt does not translate leaves its English labels.
    void load(const QString& language);

    // The files now installed, for the log and the tests.
    QStringList loadedFiles() const;

private:
    std::array<std::unique_ptr<QTranslator>, 2> m_translators;
    std::unique_ptr<QTranslator> m_dialogTexts;
};

} // namespace zivazivu
