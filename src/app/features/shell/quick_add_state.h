// The quick-add popover's actions and what choosing one does: a route is
// opened in the shell (with the add sheet asked for where the entry says
// so), a sheet or flow opens over the current screen, a capture goes to the
// assistant.
#pragma once

#include <QObject>
#include <QRectF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class QuickAddState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {label, asset, color, route} of the desktop grid.
    Q_PROPERTY(QVariantList actions READ actions NOTIFY actionsChanged)
    Q_PROPERTY(bool dark MEMBER m_dark NOTIFY actionsChanged)
public:
    explicit QuickAddState(QObject* parent = nullptr);

    QVariantList actions() const;

    // The route to open in the shell for the action at `index` (the pending
    // add request set first where the action asks for one), or empty when
    // the action opens over the current screen instead.
    Q_INVOKABLE QString routeFor(int index) const;
    // Asks for the sheet the action at `index` opens over the current
    // screen; false when that sheet is not there to ask for.
    Q_INVOKABLE bool requestSheet(int index);
    // What the composer sent goes to the assistant.
    Q_INVOKABLE void capture(const QString& text, const QVariant& attachments) const;
    // {x, y, width, maxHeight} of the panel under `anchor`.
    Q_INVOKABLE QVariantMap panel(const QRectF& anchor, double windowWidth,
                                  double windowHeight) const;

Q_SIGNALS:
    void actionsChanged();

private:
    // After a sheet over the screen has closed.
    void afterOverlay() const;

    bool m_dark = false;
    // The latest condition form and event editor asked for here, and
    // whether each is still open.
    int m_conditionRequest = 0;
    int m_eventRequest = 0;
    bool m_conditionOpen = false;
    bool m_eventOpen = false;
};

} // namespace zivazivu
