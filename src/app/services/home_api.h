// The app server's choice of home cards for the active person and today,
// the person's home preferences, and the first-run questionnaire.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

struct HomeWidget {
    QString id;
    // Absent when the key is missing or null.
    std::optional<boost::json::object> data;

    static HomeWidget fromJson(const boost::json::object& json);
};

struct HomeLayout {
    std::vector<HomeWidget> entries; // in the server's order
    QStringList focus;
    QString source = QStringLiteral("rules");
    QStringList goals;
    bool questionnairePending = false;

    static HomeLayout fromJson(const boost::json::object& json);
    // The first entry with the id; a later one with the same id is only met
    // by walking the list.
    const HomeWidget* byId(const QString& id) const;
};

struct HomeWidgetChoice {
    QString id;
    QString label;
    QString hint;
    bool fixed = false;
    // "show", "hide", or absent for automatic (no default is put in).
    std::optional<QString> choice;

    static HomeWidgetChoice fromJson(const boost::json::object& json);
    friend bool operator==(const HomeWidgetChoice&, const HomeWidgetChoice&) = default;
};

struct HomePreferences {
    QStringList goals;
    std::vector<HomeWidgetChoice> choices;

    static HomePreferences fromJson(const boost::json::object& json);
    friend bool operator==(const HomePreferences&, const HomePreferences&) = default;
};

// A card id and its new choice; none is sent as JSON null (automatic).
using HomeWidgetChange = std::pair<QString, std::optional<QString>>;

class HomeApi {
public:
    HomeApi() = delete;

    static constexpr int kLayoutVersion = 2;

    static QCoro::Task<HomeLayout> layout();
    static QCoro::Task<HomePreferences> preferences();
    // The body holds "goals" only when given and "widgets" only when given.
    static QCoro::Task<HomePreferences>
    savePreferences(std::optional<QStringList> goals = {},
                    std::optional<std::vector<HomeWidgetChange>> widgets = {});
    // The body is the questionnaire's answers object as built by the step.
    static QCoro::Task<HomePreferences> submitQuestionnaire(boost::json::object answers);
    // False when "pending" is missing or null; fails on any other kind.
    static QCoro::Task<bool> questionnairePending();
};

// The query of the layout request at the local time `now`: "today",
// "layout", "tz_offset_min" and "lang", in this order.
boost::json::object homeLayoutQuery(const QDateTime& now, const QString& lang);
// The body of a preferences save.
boost::json::object
homePreferencesBody(const std::optional<QStringList>& goals,
                    const std::optional<std::vector<HomeWidgetChange>>& widgets);

} // namespace zivazivu
