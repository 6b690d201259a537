// A one-shot request that the screen of `key` opens its add sheet on
// arrival. The writer sets the key just before it navigates; the shell
// offers it to the page that becomes current, whether that page is new or
// was built before; a key still pending when the user moves on is dropped.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class PendingAdd : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static PendingAdd& instance();
    static PendingAdd* create(QQmlEngine*, QJSEngine*);

    // A later request replaces an earlier one. `arguments` go with it to the
    // receiver (picked photos for "/symptoms").
    Q_INVOKABLE void set(const QString& key, const QVariant& arguments = {});
    // True exactly when `key` is pending; it is then consumed.
    Q_INVOKABLE bool take(const QString& key);
    const std::optional<QString>& pending() const { return m_key; }
    const QVariant& arguments() const { return m_arguments; }

    // The shell, when the user goes from one page to another: a key offered
    // to the page left behind and not taken is dropped.
    void leavePage();
    // The shell, once a page is the current page: receivers on that page take
    // their key now.
    void offer();

    void reset();

Q_SIGNALS:
    void offered();

private:
    PendingAdd() = default;

    std::optional<QString> m_key;
    QVariant m_arguments;
    bool m_offered = false;
};

} // namespace zivazivu
