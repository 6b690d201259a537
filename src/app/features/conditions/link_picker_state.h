// The link picker of a condition: the items of one type that can still be
// linked, linked one at a time with a tap. It remembers whether anything
// was linked, so that the caller knows to reload. Only the answer to the
// latest request is shown, and a link of an earlier opening changes nothing
// in a later one.
#pragma once

#include "models/condition_timeline_item.h"
#include "widgets/keyed_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class LinkPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {type, label, icon, color, selected}: symptom, medication, document, event.
    Q_PROPERTY(QVariantList types READ types NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Candidate rows (see timelineRowView) by id: linking one leaves the
    // others, and the list's place, as they were.
    Q_PROPERTY(zivazivu::KeyedListModel* items READ items CONSTANT)
    Q_PROPERTY(bool linked READ linked NOTIFY changed)
    // The id of the candidate being linked, or -1; a number, as the rows' ids are in QML.
    Q_PROPERTY(double linkingId READ linkingId NOTIFY changed)
public:
    explicit LinkPickerState(QObject* parent = nullptr);

    // Starts on the symptoms of the condition.
    Q_INVOKABLE void open(qint64 conditionId);
    Q_INVOKABLE void chooseType(const QString& type);
    Q_INVOKABLE void link(int index);

    QVariantList types() const;
    bool loading() const { return !m_items.has_value(); }
    KeyedListModel* items() { return &m_rows; }
    bool linked() const { return m_linked; }
    double linkingId() const { return static_cast<double>(m_linkingId.value_or(-1)); }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> load(quint64 request);
    QCoro::Task<void> runLink(ConditionTimelineItem item);
    // Tells the view, the candidates' rows included.
    void show();

    qint64 m_conditionId = 0;
    QString m_type = QStringLiteral("symptom");
    std::optional<std::vector<ConditionTimelineItem>> m_items;
    bool m_linked = false;
    std::optional<qint64> m_linkingId;
    quint64 m_latest = 0;
    quint64 m_opening = 0;
    KeyedListModel m_rows{this};
};

} // namespace zivazivu
