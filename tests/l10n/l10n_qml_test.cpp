/*
 * Builds a small QML Text bound to L10n, then switches the current locale from C++ and reads its
 * properties back. The item is created once per test and never reloaded, so a changed value can
 * only come from its bindings being evaluated again. Both tests start in Romanian, which the
 * fixture sets before the body runs.
 */
#include "current_locale_guard.h"

#include "l10n/app_localizations.h"
#include "qml_plugins.h"
#include "support/qml_warning_catcher.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::CurrentLocaleTest;
using zivazivu::testing::QmlWarningCatcher;

namespace {

// JavaScript counts months from zero, so month 0 is January: "Ian" in Romanian, "Jan" in German.
const QByteArray boundText = R"(
import QtQuick
import Zivazivu.L10n

Text {
    text: L10n.t.agSesiuneaAExpiratTeRugam
    property string tag: L10n.localeTag
    property string month: L10n.format.shortMonthName(new Date(2026, 0, 15))
    property real spaced: L10n.format.tracking(2.4)
    property string capitals: L10n.format.upperCased("bilgi")
}
)";

using L10nScope = CurrentLocaleTest;

TEST_F(L10nScope, BindingsFollowALocaleSwitch) {
    QQmlEngine engine;
    // Attached before the component loads, so that warnings from creation count as well as those
    // from later switches.
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    component.setData(boundText, QUrl(u"qrc:/l10n-test/BoundText.qml"_qs));
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();

    EXPECT_EQ(item->property("text").toString(),
              u"Sesiunea a expirat. Te rugăm să te loghezi din nou.");
    EXPECT_EQ(item->property("tag").toString(), u"ro_RO");
    EXPECT_EQ(item->property("month").toString(), u"Ian");

    CurrentLocale::set(u"de"_qs, u"DE"_qs);
    EXPECT_EQ(item->property("text").toString(),
              u"Die Sitzung ist abgelaufen. Bitte melde dich erneut an.");
    EXPECT_EQ(item->property("tag").toString(), u"de_DE");
    EXPECT_EQ(item->property("month").toString(), u"Jan");
    EXPECT_EQ(item->property("capitals").toString(), u"BILGI");
    CurrentLocale::set(u"tr"_qs, u"TR"_qs);
    // The same "bilgi" gave BILGI under German; Turkish keeps the dot on its capital i.
    EXPECT_EQ(item->property("capitals").toString(), u"BİLGİ");

    // Spaced letters for a heading, but not where letters join.
    EXPECT_DOUBLE_EQ(item->property("spaced").toDouble(), 2.4);
    // The country is left empty, so the language code alone has to bring the spacing from 2.4 down
    // to 0.
    for (const char* joined : {"ar", "hi"}) {
        CurrentLocale::set(QString::fromLatin1(joined), {});
        EXPECT_DOUBLE_EQ(item->property("spaced").toDouble(), 0) << joined;
    }

    // Dutch falls back to the Romanian text, yet the tag still reports nl_NL: the catalogue in use
    // and the current locale can differ.
    CurrentLocale::set(u"nl"_qs, u"NL"_qs);
    EXPECT_EQ(item->property("text").toString(),
              u"Sesiunea a expirat. Te rugăm să te loghezi din nou.");
    EXPECT_EQ(item->property("tag").toString(), u"nl_NL");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join(u'\n').toStdString();
}

TEST_F(L10nScope, GivesTheViewTreesCatalogue) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(boundText, QUrl(u"qrc:/l10n-test/BoundText.qml"_qs));
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    CurrentLocale::set(u"fr"_qs, u"FR"_qs);
    // Looked up after the switch, so it must be the French catalogue although the item was created
    // under Romanian.
    const auto catalogue = AppLocalizations::of(item.get());
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->catalogueLocale(), u"fr");
    EXPECT_EQ(catalogue->fasSchimbulDeTokenAEsuat(), u"L'échange de jeton a échoué.");

    // An object that no QML engine created has no catalogue, so callers of the lookup must handle
    // null.
    const QObject outsideAnyView;
    EXPECT_EQ(AppLocalizations::of(&outsideAnyView), nullptr);
}

} // namespace
