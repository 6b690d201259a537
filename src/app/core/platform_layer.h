// A platform service that the host registers (its real implementation) and
// that tests replace with a fake. The application reaches it only through
// its interface.
#pragma once

#include <QtGlobal>

#include <memory>

namespace zivazivu {

template <class Interface> class PlatformLayer {
public:
    virtual ~PlatformLayer() = default;

    static Interface& instance() {
        auto& current = slot();
        if (!current)
            qFatal("%s used before its platform layer was registered", Interface::kLayerName);
        return *current;
    }
    static void install(std::unique_ptr<Interface> implementation) {
        slot() = std::move(implementation);
    }
    static bool isInstalled() { return slot() != nullptr; }

private:
    static std::unique_ptr<Interface>& slot() {
        static std::unique_ptr<Interface> current;
        return current;
    }
};

} // namespace zivazivu
