/*
 * Checks which translation files of Qt are loaded for a language, and that the file dialog's
 * labels follow each change. Translators act on the whole application, so the tests load a
 * language and then ask QCoreApplication for a text, as Qt's own dialogs do.
 */
#include "state/toolkit_translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using zivazivu::ToolkitTranslations;

namespace {

QString saveLabel() {
    return QCoreApplication::translate("QPlatformTheme", "Save");
}

// Keeps what follows the last slash of each path, so the expected lists do not depend on where Qt
// keeps its files.
QStringList loadedNames(const ToolkitTranslations& translations) {
    QStringList names;
    for (const QString& file : translations.loadedFiles())
        names.append(file.section(u'/', -1));
    return names;
}

TEST(ToolkitTranslations, InstallsQtsOwnFilesOfTheLanguage) {
    struct Case {
        const char* language;
        QStringList files;
    };
    const Case cases[] = {
        {"pl", {u"qtbase_pl.qm"_qs, u"qtdeclarative_pl.qm"_qs}},
        {"hu", {u"qtbase_hu.qm"_qs, u"qtdeclarative_hu.qm"_qs}},
        // Qt translates qtbase alone into Italian and Czech.
        {"it", {u"qtbase_it.qm"_qs}},
        {"cs", {u"qtbase_cs.qm"_qs}},
        {"zh", {u"qtbase_zh_CN.qm"_qs, u"qtdeclarative_zh_CN.qm"_qs}},
        // Nothing for Hindi or Romanian; the Brazilian files do not serve Portuguese.
        {"hi", {}},
        {"ro", {}},
        {"pt", {}},
    };
    // One object goes through all the rows, so each load must also drop the previous files: "hi"
    // expects an empty list right after the two of "zh".
    ToolkitTranslations translations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        translations.load(QString::fromLatin1(c.language));
        EXPECT_EQ(loadedNames(translations), c.files);
    }
    translations.load(u"en"_qs);
}

// The file dialog's labels and buttons speak the catalogue's language on
// each change, those Qt does not translate included.
TEST(ToolkitTranslations, TheFileDialogSpeaksEachLanguageOfTheCatalogue) {
    // The context and the source text together form the key, so both must match what Qt itself
    // asks for.
    const auto label = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    };
    ToolkitTranslations translations;
    translations.load(u"ro"_qs);
    EXPECT_EQ(label("FileDialog", "Filter"), u"Filtru");
    EXPECT_EQ(label("FileDialog", "File name"), u"Nume fișier");
    EXPECT_EQ(label("QPlatformTheme", "Open"), u"Deschide");
    EXPECT_EQ(label("QPlatformTheme", "Cancel"), u"Anulează");
    EXPECT_EQ(saveLabel(), u"Salvează");
    translations.load(u"pl"_qs);
    EXPECT_EQ(saveLabel(), u"Zapisz");
    EXPECT_EQ(label("QPlatformTheme", "Cancel"), u"Anuluj");
    // No Qt file is loaded for "pt", as the table above shows, so this label has to come from the
    // application's own texts.
    translations.load(u"pt"_qs);
    EXPECT_EQ(saveLabel(), u"Guardar");
    translations.load(u"en"_qs);
    EXPECT_EQ(label("FileDialog", "Filter"), u"Filter");
}

} // namespace
