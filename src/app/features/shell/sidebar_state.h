// The sidebar's menu for the shell's current route, filtered by the search
// typed into it; the settings row stands apart and is never filtered. A new
// route changes only the selection, never the list, so that a page switch
// rebuilds none of the sidebar's rows.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class SidebarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentRoute READ currentRoute WRITE setCurrentRoute NOTIFY selectionChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY listChanged)
    Q_PROPERTY(QVariantList listed READ listed NOTIFY listChanged)
    // The selected entry's place in `listed`; -1 when it is not listed.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString settingsLabel READ settingsLabel NOTIFY listChanged)
    Q_PROPERTY(bool settingsSelected READ settingsSelected NOTIFY selectionChanged)
public:
    explicit SidebarState(QObject* parent = nullptr);

    QString currentRoute() const { return m_currentRoute; }
    void setCurrentRoute(const QString& route);
    QString search() const { return m_search; }
    void setSearch(const QString& search);

    QVariantList listed() const;
    int selectedIndex() const;
    QString settingsLabel() const;
    bool settingsSelected() const;

Q_SIGNALS:
    void listChanged();
    void selectionChanged();

private:
    void relist();

    QString m_currentRoute;
    QString m_search;
};

} // namespace zivazivu
