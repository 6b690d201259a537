// Opens the pregnancy companion from places that cannot show it (the
// conditions screens), and tells them when its data changed.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class PregnancyRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static PregnancyRequests& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static PregnancyRequests* create(QQmlEngine*, QJSEngine*);

    // A condition as the conditions views hold it; as a dialog card over the
    // asking view, or else as a page of its own.
    Q_INVOKABLE void openPregnancy(const QVariant& entry, bool asCard = true);
    Q_INVOKABLE void notifyChanged();

Q_SIGNALS:
    void openRequested(const QVariant& entry, bool asCard);
    void pregnancyChanged();

private:
    PregnancyRequests() = default;
};

} // namespace zivazivu
