// The active person's conditions, cached for the editors that link an item
// to one. Everything that changes conditions or switches person drops it;
// the next load reads it again.
#pragma once

#include "models/condition_entry.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace zivazivu {

class ConditionsState : public QObject {
    Q_OBJECT
public:
    static ConditionsState& instance();

    // None while nothing is cached.
    const std::optional<std::vector<ConditionEntry>>& items() const { return m_items; }
    // The cached list, or the server's; never fails (an empty list then). A
    // load while one runs waits for it and shares its answer.
    QCoro::Task<std::vector<ConditionEntry>> load();
    // The cached conditions that are active; empty while nothing is cached.
    std::vector<ConditionEntry> active() const;
    // Forgets the cached list; a load that is running stores nothing.
    void invalidate();

Q_SIGNALS:
    void changed();

private:
    struct Running;

    std::optional<std::vector<ConditionEntry>> m_items;
    std::shared_ptr<Running> m_running;
    quint64 m_generation = 0;
};

} // namespace zivazivu
