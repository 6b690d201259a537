// The chips with which an editor links what it creates to the person's
// conditions: the active conditions of the cache (or the options given),
// and the set of chosen ids, which the editor owns and replaces.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ConditionPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Condition ids (numbers) the editor has chosen.
    Q_PROPERTY(QVariantList selected MEMBER m_selected NOTIFY changed)
    // ConditionEntry values to offer; empty offers the cache's active ones.
    Q_PROPERTY(QVariantList options MEMBER m_options NOTIFY changed)
    // {id, name, icon, colors, accent, selected}
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
public:
    explicit ConditionPickerState(QObject* parent = nullptr);

    QVariantList chips() const;
    // The chosen ids with the chip's id added or removed.
    Q_INVOKABLE QVariantList toggled(qint64 id) const;

Q_SIGNALS:
    void changed();

private:
    void listen();
    bool isSelected(qint64 id) const;

    QVariantList m_selected;
    QVariantList m_options;
    bool m_listening = false;
};

} // namespace zivazivu
