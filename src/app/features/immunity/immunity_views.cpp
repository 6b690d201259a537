/*
 * Builds the nested maps and lists that QML reads by string key, so a renamed key has to be
 * renamed in the QML as well. immunityView assembles the whole screen from the parsed state, and
 * homeCardView makes a smaller map from the home layout's loosely typed data. Both use levelView
 * and LayerColors::of, which keeps levels and rings alike on the two surfaces. The texts are fixed
 * in the language of the catalogue passed in, so a change of language needs a new view.
 */
#include "features/immunity/immunity_views.h"

#include "features/immunity/immunity_rules.h"
#include "features/immunity/immunity_texts.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"

#include <boost/json.hpp>

#include <QJsonDocument>
#include <QJsonObject>

namespace zivazivu {

namespace {

// The order in which phaseViews lists the phases. A level left out here would have no entry there,
// and none would be marked as current when it is active.
constexpr ImmunityLevel kLevels[] = {ImmunityLevel::equilibrium, ImmunityLevel::vulnerability,
                                     ImmunityLevel::acute, ImmunityLevel::convalescence};

QVariantMap layerView(int index, const ImmunityData& data, const LayerColors& colors,
                      const AppLocalizations& t) {
    // The glyphs do not depend on the language and are built once; the titles below are read from
    // the catalogue on every call. Both arrays must keep the layer order of rings.list().
    static const QString kIcons[] = {QStringLiteral("\ue0d5"), QStringLiteral("\ue1ad"),
                                     QStringLiteral("\ue61d"), QStringLiteral("\ue21e"),
                                     QStringLiteral("\ue3bd")};
    const QString titles[] = {t.imLayerLabs(), t.imLayerWatch(), t.imLayerSymptoms(),
                              t.imLayerStates(), t.imLayerMeds()};
    // The index has to be 0-4: at() checks it for the ring and the colour, but the plain arrays of
    // titles and icons do not.
    const ImmunityRing ring = data.rings.list().at(std::size_t(index));
    const QColor color = colors.colors.at(std::size_t(index));
    // noData is read back from the colour, so the grey must stay different from the green and the
    // warning colours, or a layer with data would be reported as empty.
    return {{QStringLiteral("index"), index},
            {QStringLiteral("title"), titles[index]},
            {QStringLiteral("icon"), kIcons[index]},
            {QStringLiteral("part"), ring.part},
            {QStringLiteral("of"), ring.of},
            {QStringLiteral("fraction"), ringFraction(ring)},
            {QStringLiteral("verdict"), layerVerdict(index, data, t)},
            {QStringLiteral("color"), color},
            {QStringLiteral("noData"), color == kNoDataGrey}};
}

// Without a capacity the result is an invalid QVariant, which QML sees as undefined and can test
// for.
QVariant capacityView(const std::optional<ImmunityCapacity>& capacity, const AppLocalizations& t) {
    if (!capacity)
        return {};
    const auto labels = [&t](const QStringList& keys) {
        QStringList out;
        for (const QString& key : keys)
            out.append(driverLabel(key, t));
        return out;
    };
    // Fill and ceiling are limited to 0-1 for drawing, but showCeiling looks at the raw ceiling:
    // 0.99 turns it on, while 0.996 counts as full and turns it off.
    return QVariantMap{{QStringLiteral("fill"), std::clamp(capacity->fill, 0.0, 1.0)},
                       {QStringLiteral("ceiling"), std::clamp(capacity->ceiling, 0.0, 1.0)},
                       {QStringLiteral("showCeiling"), capacity->ceiling < 0.995},
                       {QStringLiteral("down"), labels(capacity->down)},
                       {QStringLiteral("up"), labels(capacity->up)}};
}

// An absent number stays an invalid QVariant, so QML can tell an unanswered question from an
// answer of 0.
QVariant optionalNumber(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

// The home layout's rings: anything that does not read is empty.
ImmunityRings ringsOf(const QVariant& rings) {
    // The type is checked first because toMap() on another type would quietly give an empty map.
    if (rings.typeId() != QMetaType::QVariantMap)
        return {};
    try {
        // ImmunityRings::from reads a boost::json value, so the Qt map is written out as JSON text
        // and parsed again. This lets the home card share the parser instead of having a second
        // one for variants.
        const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(rings.toMap()))
                                    .toJson(QJsonDocument::Compact);
        const boost::json::value parsed = boost::json::parse(text.toStdString());
        return ImmunityRings::from(&parsed);
    } catch (const std::exception&) {
        // Parse errors end here, so damaged rings leave the card with empty ones and its level is
        // still shown.
        return {};
    }
}

} // namespace

// One map serves the current level, the list of phases and the home card. tinted is true for
// vulnerability and acute only.
QVariantMap levelView(ImmunityLevel level, const AppLocalizations& t) {
    const LevelLook look = levelLook(level);
    return {{QStringLiteral("index"), int(level)},
            {QStringLiteral("label"), levelLabel(level, t)},
            {QStringLiteral("clinical"), levelClinical(level, t)},
            {QStringLiteral("message"), levelMessage(level, t)},
            {QStringLiteral("advice"), levelAdvice(level, t)},
            {QStringLiteral("color"), look.color},
            {QStringLiteral("start"), look.gradientStart},
            {QStringLiteral("end"), look.gradientEnd},
            {QStringLiteral("icon"), look.icon},
            {QStringLiteral("tinted"),
             level == ImmunityLevel::vulnerability || level == ImmunityLevel::acute}};
}

// Each phase gets the full level map plus current, which is true for the entry equal to the given
// level.
QVariantList phaseViews(ImmunityLevel level, const AppLocalizations& t) {
    QVariantList out;
    for (ImmunityLevel phase : kLevels) {
        QVariantMap view = levelView(phase, t);
        view.insert(QStringLiteral("current"), phase == level);
        out.append(view);
    }
    return out;
}

// The level is needed as well as the rings, because an acute level changes the warning colours.
// Colours and fractions are paired by index, so both must come from the same rings.
QVariantList ringViews(ImmunityLevel level, const ImmunityRings& rings) {
    const LayerColors colors = LayerColors::of(level, rings);
    const auto list = rings.list();
    QVariantList out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("fraction"), ringFraction(list[i])},
                               {QStringLiteral("color"), colors.colors[i]}});
    return out;
}

QVariantMap homeCardView(const QVariantMap& data, const AppLocalizations& t) {
    const QVariant levelValue = data.value(QStringLiteral("level"));
    // A level that is missing or not a string is passed on as JSON null, which leaves the choice
    // of level for such input to immunityLevel.
    const boost::json::value levelJson =
        levelValue.typeId() == QMetaType::QString
            ? boost::json::value(levelValue.toString().toStdString())
            : boost::json::value(nullptr);
    const ImmunityLevel level = immunityLevel(&levelJson);
    return {
        {QStringLiteral("level"), levelView(level, t)},
        {QStringLiteral("rings"), ringViews(level, ringsOf(data.value(QStringLiteral("rings"))))}};
}

QVariantMap immunityView(const ImmunityData& data, const AppLocalizations& t,
                         const LocaleFormat& format) {
    // Computed once for all five layers, since each colour depends only on the level and the
    // rings.
    const LayerColors colors = LayerColors::of(data.level, data.rings);
    QVariantList layers;
    for (int i = 0; i < 5; ++i)
        layers.append(layerView(i, data, colors, t));
    // Without lab items there is no date, and the subtitle becomes an empty string.
    const std::optional<QDateTime> latest = latestLab(data);
    QVariantMap watch{{QStringLiteral("available"), data.watch.available},
                      {QStringLiteral("primary"), data.watch.primary}};
    // The check-in entry carries today's raw answers, left invalid where there are none. A rested
    // value of false therefore stays distinct from no answer, which a plain bool could not
    // express.
    return {{QStringLiteral("level"), levelView(data.level, t)},
            {QStringLiteral("phases"), phaseViews(data.level, t)},
            {QStringLiteral("luteal"), data.luteal},
            {QStringLiteral("capacity"), capacityView(data.capacity, t)},
            {QStringLiteral("layers"), layers},
            {QStringLiteral("labsSubtitle"),
             latest ? t.imLabsFrom(format.skeleton(*latest, QStringLiteral("yMMMd"))) : QString()},
            {QStringLiteral("watch"), watch},
            {QStringLiteral("checkin"),
             QVariantMap{{QStringLiteral("stress"), optionalNumber(data.states.today.stress)},
                         {QStringLiteral("rested"), data.states.today.rested
                                                        ? QVariant(*data.states.today.rested)
                                                        : QVariant()}}},
            {QStringLiteral("states"), statesView(data.states, t, format)},
            {QStringLiteral("labs"), labsView(data, t, format)},
            {QStringLiteral("signals"), signalViews(data, t, format)},
            {QStringLiteral("meds"), medViews(data.meds, t)},
            {QStringLiteral("symptoms"), symptomsView(data, t, format)}};
}

} // namespace zivazivu
