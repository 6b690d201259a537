// The correction of a note's coded reading: the vocabulary searched as the
// user types (an answer older than the latest search is dropped), one code
// picked, and the note as the server has it after the correction.
#pragma once

#include "models/symptom_entry.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

class NormalizationSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A SymptomEntry; setting it starts the first search.
    Q_PROPERTY(QVariant entry READ entry WRITE setEntry NOTIFY changed)
    Q_PROPERTY(QString wrote READ wrote NOTIFY changed)
    // [{code, label, selected}]; loaded is false until the first answer.
    Q_PROPERTY(QVariantList options READ options NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    using Search = std::function<QCoro::Task<std::vector<SymptomCodeOption>>(QString)>;
    using Correct = std::function<QCoro::Task<SymptomEntry>(qint64, QString)>;

    explicit NormalizationSheetState(QObject* parent = nullptr);

    QVariant entry() const;
    void setEntry(const QVariant& entry);
    QString wrote() const;
    QVariantList options() const;
    bool loaded() const { return m_options.has_value(); }
    QString selectedCode() const { return m_selected; }
    bool saving() const { return m_saving; }
    bool canSave() const { return !m_selected.isEmpty() && !m_saving; }
    QString error() const { return m_error; }

    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void select(const QString& code);
    Q_INVOKABLE void save();

    // Test seams; SymptomsApi by default.
    void setSearch(Search search) { m_search = std::move(search); }
    void setCorrect(Correct correct) { m_correct = std::move(correct); }

Q_SIGNALS:
    void changed();
    // The corrected note, a SymptomEntry.
    void saved(const QVariant& entry);

private:
    QCoro::Task<void> runSearch(QString text, quint64 generation);
    QCoro::Task<void> runSave(qint64 id, QString code);

    std::optional<SymptomEntry> m_entry;
    std::optional<std::vector<SymptomCodeOption>> m_options;
    QString m_selected;
    bool m_saving = false;
    QString m_error;
    quint64 m_generation = 0;
    Search m_search;
    Correct m_correct;
};

} // namespace zivazivu
