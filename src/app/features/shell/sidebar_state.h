// The sidebar's menu for the shell's current route, filtered by the search
// typed into it; the settings row stands apart and is never filtered.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class SidebarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentRoute MEMBER m_currentRoute NOTIFY changed)
    Q_PROPERTY(QString search MEMBER m_search NOTIFY changed)
    Q_PROPERTY(QVariantList listed READ listed NOTIFY changed)
    // The selected entry's place in `listed`; -1 when it is not listed.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(QString settingsLabel READ settingsLabel NOTIFY changed)
    Q_PROPERTY(bool settingsSelected READ settingsSelected NOTIFY changed)
public:
    explicit SidebarState(QObject* parent = nullptr);

    QVariantList listed() const;
    int selectedIndex() const;
    QString settingsLabel() const;
    bool settingsSelected() const;

Q_SIGNALS:
    void changed();

private:
    QString m_currentRoute;
    QString m_search;
};

} // namespace zivazivu
