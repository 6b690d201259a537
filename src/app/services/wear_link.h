// The link to a watch app, made once at start-up. The desktop has none:
// `linked` stays false, and nothing reads it.
#pragma once

namespace zivazivu {

class WearLink {
public:
    static WearLink& instance();

    bool linked() const { return m_linked; }

private:
    WearLink() = default;

    bool m_linked = false;
};

} // namespace zivazivu
