/*
 * Builds the list of tile maps that QML shows as a grid, and works out how many columns fit a
 * width. Each row of the constant tile table passes through one loop, which adds texts looked up
 * by the row's picture name in the current language. Nothing is cached, so texts follow a language
 * change only when the list is asked for again.
 */
#include "features/home_layout/explore_grid.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {

// hostedTitle stays empty except for the two areas whose tiles are hosted.
struct Texts {
    QString title;
    QString subtitle;
    QString hostedTitle;
};

// Picks the texts by exact picture name. A new row in the tile table needs its own branch here,
// because an unmatched name ends at the last return.
Texts textsOf(const QString& picture) {
    const auto& t = T();
    if (picture == u"medicamente")
        return {t->fpMedications(), t->mhpTratamentSiDoze(), {}};
    if (picture == u"medici")
        return {t->rsMedici(), t->mhpEchipaTaDeIngrijire(), {}};
    if (picture == u"greutate")
        return {t->weight(), t->mhpCantariSiImc(), {}};
    if (picture == u"mindfulness")
        return {t->hdMindfulnessTitle(), t->mhpRespiratieSiCalm(), {}};
    if (picture == u"sistem_imunitar")
        return {t->imTitle(),
                QStringList{t->imRingLabs(), t->imRingWatch(), t->imRingSymptoms()}.join(
                    QStringLiteral(" · ")),
                {}};
    if (picture == u"istoric_medical")
        return {t->medicalHistory(), t->mpCalatoriaTaMedicala(), {}};
    if (picture == u"documente") {
        // Keeps the part before the first underscore, so "zh_CN" is tested as "zh".
        const QString language = CurrentLocale::get().name().section(u'_', 0, 0);
        const bool lower = QStringList{QStringLiteral("zh"), QStringLiteral("ja"),
                                       QStringLiteral("ko"), QStringLiteral("hi")}
                               .contains(language);
        return {lower ? t->hcpDocumentLower() : t->hsbFisiere(), t->mhpAnalizeReteteScrisori(), {}};
    }
    if (picture == u"rapoarte")
        return {t->dsRapoarte(), t->hpRezumatPentruMedic(), {}};
    if (picture == u"somn")
        return {t->imSigSleep(), t->mhpNoptileSiFazele(), {}};
    if (picture == u"activitate")
        return {t->hdGroupActivity(), t->mhpPasiCaloriiAntrenamente(), {}};
    if (picture == u"vaccinuri")
        return {t->mhpVaccinuri(), t->mhpDozeSiRapeluri(), t->recImmunizationsTitle()};
    // Reached by "alergii", which has no test of its own, and by any name not matched above.
    return {t->rsAlergii(), t->recAllergiesTitle(), t->recAllergiesTitle()};
}

} // namespace

// For example, 1000 / 180 gives 5 columns, 300 gives 1 and is raised to 2, and 1300 gives 7 and is
// cut to 6.
int exploreColumns(double width) {
    return std::clamp(int(std::floor(width / 180.0)), 2, 6);
}

QVariantList exploreTiles() {
    QVariantList tiles;
    for (const ExploreTile& tile : kExploreTiles) {
        const QString picture = QString::fromLatin1(tile.picture);
        const Texts texts = textsOf(picture);
        // The keys are the contract with QML. A null request becomes an empty string, so the value
        // has the same type for every tile.
        tiles.append(QVariantMap{{QStringLiteral("picture"), picture},
                                 {QStringLiteral("title"), texts.title},
                                 {QStringLiteral("subtitle"), texts.subtitle},
                                 {QStringLiteral("route"), QString::fromLatin1(tile.route)},
                                 {QStringLiteral("request"),
                                  tile.request ? QString::fromLatin1(tile.request) : QString()},
                                 {QStringLiteral("hosted"), tile.hosted},
                                 {QStringLiteral("hostedTitle"), texts.hostedTitle}});
    }
    return tiles;
}

} // namespace zivazivu

#include "moc_explore_grid.cpp"
