#include "support/memory_preferences_store.h"

namespace zivazivu::testing {

MemoryPreferencesStore& MemoryPreferencesStore::installFresh(QVariantMap initial) {
    auto store = std::make_unique<MemoryPreferencesStore>(std::move(initial));
    auto& ref = *store;
    install(std::move(store));
    return ref;
}

} // namespace zivazivu::testing
