// Registers the real implementation of every platform layer.
#pragma once

namespace zivazivu {
class PluginRegistry;
}

namespace zivazivu::host {

// Each layer gets a registrar under its own name, in a fixed order.
void RegisterGeneratedPlugins(PluginRegistry& registry);

} // namespace zivazivu::host
