// The immunity screen: the active person's immune state, loaded after the
// first frame, on retry and on pull-to-refresh, and which panels are open.
// A failed load shows the failed card, never a part of the state; a change
// of language rewrites the texts of the state shown.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <functional>
#include <memory>

namespace zivazivu {

struct ImmunityData;

class ImmunityScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Load load READ load NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    // See immunityView; empty until a load succeeded.
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)
    // Layer indexes; every panel starts open.
    Q_PROPERTY(QVariantList openPanels READ openPanels NOTIFY panelsChanged)
public:
    enum class Load { Loading, Ready, Error };
    Q_ENUM(Load)

    using Fetch = std::function<QCoro::Task<ImmunityData>()>;

    explicit ImmunityScreenState(QObject* parent = nullptr);

    Load load() const { return m_load; }
    bool refreshing() const { return m_refreshing; }
    QVariantMap view() const { return m_view; }
    QVariantList openPanels() const;

    // The first load and pull-to-refresh: the content stays while it runs.
    Q_INVOKABLE void refresh();
    // From the failed card: the waiting card until the answer.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void toggle(int index);
    // Opens a panel; it stays open when it is.
    Q_INVOKABLE void open(int index);

    // Test seam; ImmunityApi::get by default.
    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }

Q_SIGNALS:
    void changed();
    void panelsChanged();

private:
    QCoro::Task<void> run();
    // The texts of the last state in the current language.
    void rebuild();

    Load m_load = Load::Loading;
    bool m_refreshing = false;
    bool m_running = false;
    std::shared_ptr<const ImmunityData> m_data;
    QVariantMap m_view;
    QList<int> m_open;
    bool m_panelsMade = false;
    Fetch m_fetch;
};

} // namespace zivazivu
