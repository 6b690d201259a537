// The active person's conditions, cached for the screens that show them.
#pragma once

#include <QObject>

namespace zivazivu {

class ConditionsState : public QObject {
    Q_OBJECT
public:
    static ConditionsState& instance();

    // Forgets the cached list, so that the next reader loads it again.
    void invalidate();
    bool isStale() const { return m_stale; }

Q_SIGNALS:
    void changed();

private:
    bool m_stale = true;
};

} // namespace zivazivu
