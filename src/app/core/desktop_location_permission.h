// The location permission of the desktop's location service, asked through
// Qt Positioning: the service asks the user when the first position is
// requested, so a position is a grant, a refused access a denial, and a run
// without a service (or one that does not answer) cannot determine it.
#pragma once

#include "core/location_permission.h"

#include <chrono>
#include <functional>

class QGeoPositionInfoSource;
class QObject;

namespace zivazivu {

class DesktopLocationPermission final : public LocationPermission {
public:
    // None: the machine has no location service.
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;

    // How long the service may take to answer, the user's choice included.
    static constexpr std::chrono::seconds kAnswerLimit{60};

    explicit DesktopLocationPermission(SourceFactory makeSource = {});

    // The host settings of SettingsLocationPermission answer where they are
    // set (the tests and the demo); the desktop's service otherwise.
    static void registerWith(const PluginRegistrar& registrar);

    // The service's answer as it stands, without a position request: a
    // grant once it has given this user a position, before this run too.
    QCoro::Task<Status> check() override;
    QCoro::Task<Status> request() override;

private:
    SourceFactory m_makeSource;
    std::optional<Status> m_answered;
};

} // namespace zivazivu
