// The phone calendar screen: reads the stored state of the link once, then
// shows what the desktop can say about it.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

namespace zivazivu {

class PreferencesStore;

class CalendarSyncScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    explicit CalendarSyncScreenState(QObject* parent = nullptr);
    CalendarSyncScreenState(PreferencesStore& store, QObject* parent = nullptr);

    bool loading() const { return m_loading; }

    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void loadingChanged();

private:
    QCoro::Task<void> read();

    PreferencesStore& m_store;
    bool m_loading = true;
};

} // namespace zivazivu
