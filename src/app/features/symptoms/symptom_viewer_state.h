// One symptom note on a page of its own: its card view, the earlier notes
// of the same symptom (by folded name, newest first) as bars and lines,
// its correction and its delete. `changed` tells the caller to reload.
#pragma once

#include "models/symptom_entry.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

class SymptomViewerState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // A SymptomEntry; setting it loads the history once.
    Q_PROPERTY(QVariant entry READ entry WRITE setEntry NOTIFY viewChanged)
    // The caller's notes (SymptomEntry values) to find the history among;
    // unset or empty, the server's.
    Q_PROPERTY(QVariantList notes READ notes WRITE setNotes)
    // symptomCardView of the note shown.
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool historyLoaded READ historyLoaded NOTIFY viewChanged)
    Q_PROPERTY(int historyCount READ historyCount NOTIFY viewChanged)
    // The newest 14, oldest first: [{height, color, current}].
    Q_PROPERTY(QVariantList bars READ bars NOTIFY viewChanged)
    // The newest 5: [{when, color, value, current}].
    Q_PROPERTY(QVariantList lines READ lines NOTIFY viewChanged)
    Q_PROPERTY(bool changed READ changed NOTIFY viewChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY viewChanged)
public:
    using LoadNotes = std::function<QCoro::Task<std::vector<SymptomEntry>>()>;
    using Remove = std::function<QCoro::Task<void>(qint64)>;

    explicit SymptomViewerState(QObject* parent = nullptr);

    QVariant entry() const;
    void setEntry(const QVariant& entry);
    QVariantMap view() const;
    bool historyLoaded() const { return m_history.has_value(); }
    int historyCount() const { return m_history ? int(m_history->size()) : 0; }
    QVariantList bars() const;
    QVariantList lines() const;
    bool changed() const { return m_changed; }
    bool deleting() const { return m_deleting; }

    // After the user confirmed; `deleted` or a notice follows.
    Q_INVOKABLE void remove();
    // The note the correction sheet returned.
    Q_INVOKABLE void replaceNote(const QVariant& entry);

    QVariantList notes() const { return m_notes; }
    void setNotes(const QVariantList& notes);
    // The caller's notes; SymptomsApi::list by default. Set before entry.
    void setLoadNotes(LoadNotes load) { m_loadNotes = std::move(load); }

    // Built from QML, the history loads once every property is set.
    void classBegin() override { m_building = true; }
    void componentComplete() override;
    void setRemove(Remove remove) { m_remove = std::move(remove); }

Q_SIGNALS:
    void viewChanged();
    void deleted();

private:
    void startLoad();
    QCoro::Task<void> runLoad(QString key);
    QCoro::Task<void> runRemove(qint64 id);

    std::optional<SymptomEntry> m_entry;
    std::optional<std::vector<SymptomEntry>> m_history;
    bool m_changed = false;
    bool m_deleting = false;
    bool m_loadStarted = false;
    bool m_building = false;
    QVariantList m_notes;
    LoadNotes m_loadNotes;
    Remove m_remove;
};

} // namespace zivazivu
