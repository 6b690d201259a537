// The platform's reduce-motion preference. This machine has none: the real
// layer answers from the host setting "reduceMotion" (true or false; absent
// is false), read each time so that a change shows on the next look.
#pragma once

#include "core/platform_layer.h"

namespace zivazivu {

class PluginRegistrar;

class ReduceMotion : public PlatformLayer<ReduceMotion> {
public:
    static constexpr const char* kLayerName = "ReduceMotion";

    virtual bool reduced() const = 0;
};

class SettingsReduceMotion final : public ReduceMotion {
public:
    static void registerWith(const PluginRegistrar& registrar);

    bool reduced() const override;
};

} // namespace zivazivu
