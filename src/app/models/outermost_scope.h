// A scope of which the outermost instance on a thread is in charge while it
// lives; one nested inside leaves it so. The reuses of one list read are
// such scopes: a reader that opens its own inside another's shares it.
#pragma once

namespace zivazivu {

template <class Scope> class OutermostScope {
public:
    OutermostScope(const OutermostScope&) = delete;
    OutermostScope& operator=(const OutermostScope&) = delete;

protected:
    OutermostScope()
        : m_inCharge(!t_current) {
        if (m_inCharge)
            t_current = static_cast<Scope*>(this);
    }
    ~OutermostScope() {
        if (m_inCharge)
            t_current = nullptr;
    }

    // The scope in charge on this thread, or null.
    static Scope* current() { return t_current; }

private:
    static inline thread_local Scope* t_current = nullptr;
    bool m_inCharge;
};

} // namespace zivazivu
