// The active person's allergies: listed with the allergy facts the assistant
// remembered from chats and no allergy came from yet, added (or confirmed
// from a fact), edited and deleted; a dismissed fact is forgotten by the
// assistant too. Every change updates the list in place, without a reload.
#pragma once

#include "ai/services/ai_chat_api.h"
#include "models/allergy_entry.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class AllergiesPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // False until the first load ends, whatever its outcome.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The allergy cards: [{key, id, substance, resolved, intolerance,
    // severityLabel, severityColor, line, note, external}]
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    // The facts to confirm: [{key, id, text}]
    Q_PROPERTY(QVariantList pending READ pending NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit AllergiesPageState(QObject* parent = nullptr);

    // The first load; a pending quick add opens the sheet once it ends.
    Q_INVOKABLE void start();
    Q_INVOKABLE void load();
    // The sheet's start values: empty, from an allergy, from a fact.
    Q_INVOKABLE QVariantMap emptyForm() const;
    Q_INVOKABLE QVariantMap formFor(qint64 id) const;
    Q_INVOKABLE QVariantMap formForFact(qint64 factId) const;
    // `factId` below 0: typed in, not confirmed from a fact.
    Q_INVOKABLE void create(const QVariantMap& sheet, qint64 factId);
    Q_INVOKABLE void update(qint64 id, const QVariantMap& sheet);
    Q_INVOKABLE void remove(qint64 id);
    Q_INVOKABLE void forget(qint64 factId);

    bool loaded() const { return m_items.has_value(); }
    QVariantList items() const;
    QVariantList pending() const;
    bool busy() const { return m_busy; }

Q_SIGNALS:
    void changed();
    // The page opens the add sheet with these start values.
    void addRequested(const QVariantMap& initial);

private:
    QCoro::Task<void> fetch();
    void openWaitingAdd();
    QCoro::Task<void> dropFact(qint64 factId);
    const MemoryFact* fact(qint64 id) const;

    std::optional<std::vector<AllergyEntry>> m_items;
    std::vector<MemoryFact> m_pending;
    bool m_busy = false;
    bool m_addWaiting = false;
};

} // namespace zivazivu
