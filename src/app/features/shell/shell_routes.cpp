/*
 * Answers what the shell needs to know about a route from fixed tables: its place among the pages,
 * the page an alias means, whether a live change may recreate it, where it goes back to and which
 * header it has. The functions compare the exact text and keep nothing between calls but their
 * tables, which are built on first use. Resolving an alias is a step of its own: the other
 * look-ups don't do it, so it has to come before them.
 */
#include "features/shell/shell_routes.h"

#include "l10n/t.h"

#include <QHash>

namespace zivazivu::shell_routes {

const QStringList& pageTable() {
    // The position in this list is what indexOf returns and what ShellPagesModel sorts its rows
    // by, so moving an entry reorders the built pages as well.
    static const QStringList routes{
        QStringLiteral("/home"),          QStringLiteral("/reports"),
        QStringLiteral("/calendar"),      QStringLiteral("/medical-history"),
        QStringLiteral("/symptoms"),      QStringLiteral("/medications"),
        QStringLiteral("/conditions"),    QStringLiteral("/care-team"),
        QStringLiteral("/documents"),     QStringLiteral("/mindfulness"),
        QStringLiteral("/sleep"),         QStringLiteral("/activity"),
        QStringLiteral("/nutrition"),     QStringLiteral("/immunity"),
        QStringLiteral("/devices"),       QStringLiteral("/connections"),
        QStringLiteral("/calendar-sync"), QStringLiteral("/reminders"),
        QStringLiteral("/home-settings"), QStringLiteral("/bmi"),
        QStringLiteral("/vitals"),        QStringLiteral("/chat"),
        QStringLiteral("/settings"),      QStringLiteral("/impact"),
        QStringLiteral("/profile"),
    };
    return routes;
}

int indexOf(const QString& route) {
    // Gives -1 for a route outside the table, which contains turns into false.
    return pageTable().indexOf(route);
}

bool contains(const QString& route) {
    return indexOf(route) >= 0;
}

QString resolveAlias(const QString& route) {
    static const QHash<QString, QString> aliases{
        {QStringLiteral("/mood-history"), QStringLiteral("/mindfulness")},
        {QStringLiteral("/activity-sleep"), QStringLiteral("/activity")},
        {QStringLiteral("/question"), QStringLiteral("/chat")},
        {QStringLiteral("/personal-info"), QStringLiteral("/profile")},
    };
    // One look-up and no chain: an alias must point straight at a route of the page table, as
    // "/question" does at "/chat".
    return aliases.value(route, route);
}

bool keptOnLiveChange(const QString& route) {
    return route == kChat || route == kSettings || route == QStringLiteral("/profile");
}

bool neverRefreshed(const QString& route) {
    // Builds on keptOnLiveChange, so a route added there is left alone here too; "/conditions" is
    // not kept, yet not refreshed either.
    return route == kConditions || keptOnLiveChange(route);
}

QString parentOf(const QString& route) {
    static const QStringList ofSettings{
        QStringLiteral("/devices"),       QStringLiteral("/connections"),
        QStringLiteral("/calendar-sync"), QStringLiteral("/reminders"),
        QStringLiteral("/home-settings"), QStringLiteral("/profile"),
    };
    // An empty string means no parent. The sidebar menu asks this too, so a route listed here also
    // selects the settings entry.
    return ofSettings.contains(route) ? kSettings : QString();
}

// The texts are fetched on each call, so a result belongs to the language of that moment and has
// to be asked for again after a change.
ScreenMeta screenMeta(const QString& route) {
    const auto t = T();
    const QString settings = t->settings();
    if (route == u"/reports")
        return {{t->dsRapoarte()}, {}};
    if (route == u"/calendar")
        return {{t->jpCalendarMedical()}, t->dsProgramariMedicamenteSiEvenimente()};
    if (route == u"/medical-history")
        return {{t->medicalHistory()}, {}};
    if (route == u"/symptoms")
        return {{t->imRingSymptoms()}, t->dsNoteazaCeSimtiSiVezi()};
    if (route == u"/medications")
        return {{t->fpMedications()}, {}};
    if (route == u"/conditions")
        return {{t->cdTitle()}, t->cdSubtitle()};
    if (route == u"/care-team")
        return {{t->ctsMediciiFamiliei()}, {}};
    if (route == u"/documents")
        return {{t->hsbFisiere()}, t->dsAnalizeReteteScrisoriMedicaleSi()};
    if (route == u"/mindfulness")
        return {{t->hdMindfulnessTitle()}, {}};
    if (route == u"/sleep")
        return {{t->imSigSleep()}, {}};
    if (route == u"/activity")
        return {{t->hdGroupActivity()}, {}};
    if (route == u"/nutrition")
        return {{t->hdNutritionTitle()}, t->dsCaloriiNutrientiApaSiMese()};
    if (route == u"/immunity")
        return {{t->imTitle()}, {}};
    // From here to "/home-settings" the breadcrumb has two parts, the settings page's name first,
    // and ShellHeader shows the second.
    if (route == u"/devices")
        return {{settings, t->hdTitle()}, t->dsAppleHealthSiHealthConnect()};
    if (route == u"/connections")
        return {{settings, t->cxTitle()}, t->cxSettingsSubtitle()};
    if (route == u"/calendar-sync")
        return {{settings, t->csSettingsTitle()}, t->mpAppleSamsungCalendarInAmbele()};
    if (route == u"/reminders")
        return {{settings, t->rmTitle()}, t->rmSettingsSubtitle()};
    if (route == u"/home-settings")
        return {{settings, t->hssPersonalizeazaAcasa()}, t->mpCeTeIntereseazaSiCe()};
    if (route == u"/bmi")
        return {{t->mpGreutateImc()}, {}};
    if (route == u"/vitals")
        return {{t->hdVitalsTitle()}, t->dsInimaTensiuneOxigenRespiratieGlicemie()};
    if (route == u"/settings")
        return {{settings}, t->dsContNotificariSiPreferinte()};
    if (route == u"/impact")
        return {{t->ipImpact()}, t->dsUndeMergBaniiTaiIn()};
    if (route == u"/profile")
        return {{t->hdGroupProfile()}, t->dsDateleTalePersonale()};
    // "/home" itself ends here, and so do "/chat", an empty route and any unknown one; ShellHeader
    // therefore handles "/chat" before it asks.
    return {{t->home()}, t->dsPrezentareGeneralaAStariiTale()};
}

} // namespace zivazivu::shell_routes
