// The account's display settings: units, notifications and height.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace zivazivu {

struct UserSettings {
    QString weightUnit = QStringLiteral("kg");
    QString heightUnit = QStringLiteral("cm");
    QString temperatureUnit = QStringLiteral("C");
    bool notifications = true;
    std::optional<double> heightCm;

    static UserSettings fromMap(const boost::json::object& map);
    // "height_cm" only when the height is set.
    boost::json::object toJson() const;
    // A copy with a new height; none keeps the old one.
    UserSettings copyWith(std::optional<double> height) const;

    friend bool operator==(const UserSettings&, const UserSettings&) = default;
};

class SettingsApi {
public:
    SettingsApi() = delete;

    // Never fails: the default settings when the server has none to give.
    static QCoro::Task<UserSettings> me();
    // The settings as the server holds them; none when they could not be
    // read, so that a caller never writes the defaults back over them.
    static QCoro::Task<std::optional<UserSettings>> read();
    static QCoro::Task<UserSettings> save(UserSettings settings);
};

// The settings a save left on the server, so that every screen showing them
// (the profile's height, the weigh-in's) shows the same.
class SettingsChanges : public QObject {
    Q_OBJECT
public:
    static SettingsChanges& instance();

Q_SIGNALS:
    void saved(const zivazivu::UserSettings& settings);

private:
    SettingsChanges() = default;
};

} // namespace zivazivu
