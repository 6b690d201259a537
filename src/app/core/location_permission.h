// The operating system's location permission. The settings layer answers
// from the host setting "locationPermission"
// ("granted", "denied" or "deniedForever"; absent is "denied"), and what a
// request would let the user answer from "locationRequestAnswer" (absent
// keeps the current answer). As a desktop does, it keeps a request's answer
// in "locationPermission", for the runs after this one.
#pragma once

#include "core/platform_layer.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace zivazivu {

class PluginRegistrar;

class LocationPermission : public PlatformLayer<LocationPermission> {
public:
    static constexpr const char* kLayerName = "LocationPermission";

    enum class Status { Denied, DeniedForever, WhileInUse, Always, Unknown };

    // The permission as it stands, without asking.
    virtual QCoro::Task<Status> check() = 0;
    // Asks the user; the answer stands for the rest of the run.
    virtual QCoro::Task<Status> request() = 0;

    static bool granted(Status status) {
        return status == Status::WhileInUse || status == Status::Always;
    }
};

// "granted" is a grant while in use; anything unreadable cannot be determined.
LocationPermission::Status locationStatusFromSetting(const std::optional<QString>& value);

class SettingsLocationPermission final : public LocationPermission {
public:
    SettingsLocationPermission();

    static void registerWith(const PluginRegistrar& registrar);

    QCoro::Task<Status> check() override;
    QCoro::Task<Status> request() override;

private:
    std::optional<QString> read(const QString& key) const;
    void keep(Status status) const;

    std::optional<Status> m_answered;
};

} // namespace zivazivu
