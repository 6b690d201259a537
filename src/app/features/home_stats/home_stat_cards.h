// The six cards of the home stats band, built from the lists the home page
// loaded: loading while a list is absent, and saying so when it failed.
#pragma once

#include "ai/chat/chat_api.h"
#include "features/weighin/weight_units.h"
#include "models/bmi_entry.h"
#include "models/symptom_entry.h"
#include "models/vitals_entry.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <set>
#include <vector>

namespace zivazivu {

class AppLocalizations;

enum class StatArt { chat, weight, symptoms, pressure, files, age };

struct HomeStatsData {
    std::optional<std::vector<SymptomEntry>> symptoms;
    std::optional<std::vector<VitalsEntry>> vitals;
    std::optional<std::vector<BmiEntry>> weighIns;
    // The unit the weigh-in shows them in, from the same setting.
    WeightUnit weightUnit = WeightUnit::kg;
    std::optional<std::vector<chat::Conversation>> conversations;
    std::optional<int> documentCount;
    std::optional<int> pdfCount;
    std::optional<int> photoCount;
    bool profileLoaded = false;
    std::optional<QDate> birthDate;
    // The person shown when it is not the account holder: the birth date is
    // theirs, and the age card opens their look sheet, which holds it, in
    // place of the account holder's personal information.
    std::optional<qint64> person;
    // The cards whose source did not load: they say so, and show neither a
    // figure nor their empty text.
    std::set<StatArt> failed;
};

// "assets/images/stats/" + the art's name + ".webp".
QString statArtAsset(StatArt art);

struct HomeStatCard {
    StatArt art = StatArt::symptoms;
    QString label;
    std::optional<QString> value;
    std::optional<QString> unit;
    std::optional<QString> caption;
    std::optional<QString> badge;
    std::optional<QString> emptyText;
    bool loading = false;
    // At most one of the three visuals.
    std::optional<double> progress;
    std::vector<double> trend;
    std::vector<int> weekBars;
    // The route a tap opens ("/chat" and "/documents" included).
    QString route;
    // Or the person whose look sheet a tap opens.
    std::optional<qint64> person;
    bool compact = false;
};

// Symptoms, blood pressure, weight, documents, age, assistant; the clock is
// read once, as `now`.
std::vector<HomeStatCard> buildHomeStatCards(const AppLocalizations& t, const HomeStatsData& data,
                                             bool compact, const QDateTime& now,
                                             const QString& localeTag);

struct StatWeekBar {
    double height = 0;
    // A day without notes: a low, pale stub.
    bool faint = false;

    friend bool operator==(const StatWeekBar&, const StatWeekBar&) = default;
};

inline constexpr double kStatWeekBarsHeight = 22;

// The bars of the seven counts, scaled to the largest.
std::vector<StatWeekBar> statWeekBars(const std::vector<int>& counts);

// The card as the band's QML reads it: art (asset path), label, value, unit,
// caption, badge, emptyText (texts, empty when absent), loading, compact,
// progress (a number, or undefined), trend (a list), weekBars ({height,
// faint} of statWeekBars), route, person (an id, or 0).
QVariantMap homeStatCardView(const HomeStatCard& card);

} // namespace zivazivu
