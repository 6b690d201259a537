// The hand entry of a lab report: marker rows for one test date, the
// catalogue's suggestions, and the one request that saves them all.
#pragma once

#include "features/medical_history/lab_entry_rules.h"
#include "widgets/keyed_list_model.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

class LabEntryForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {key, marker, value, unit, refMin, refMax} in screen order: what each
    // row will save.
    Q_PROPERTY(zivazivu::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QDateTime date READ date NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    explicit LabEntryForm(QObject* parent = nullptr);

    // field: "marker", "value", "unit", "refMin" or "refMax". Editing the
    // marker forgets a chosen catalogue code.
    Q_INVOKABLE void setField(int row, const QString& field, const QString& text);
    // [{label, unit}] of the catalogue matching the row's marker; none while
    // it is blank.
    Q_INVOKABLE QVariantList suggestions(int row) const;
    // Fills the row from a suggestion; the unit only when none is typed.
    Q_INVOKABLE void choose(int row, int suggestion);
    Q_INVOKABLE void addRow();
    Q_INVOKABLE void removeRow(int row);
    // A picked day keeps the time of the form's date.
    void setDay(const QDate& day);
    // The picker's day, by its local calendar fields.
    Q_INVOKABLE void pickDay(int year, int month, int day) { setDay(QDate(year, month, day)); }
    // The earliest day the picker offers.
    Q_INVOKABLE QDate firstDay() const { return QDate(1990, 1, 1); }
    Q_INVOKABLE void save();

    const std::vector<LabEntryRow>& rowValues() const { return m_rows; }
    KeyedListModel* rows() { return &m_rowsModel; }
    QDateTime date() const { return m_date; }
    QString dateText() const;
    bool saving() const { return m_saving; }
    QString error() const { return m_error; }

Q_SIGNALS:
    void changed();
    // A suggestion filled the row.
    void rowFilled(int row);
    // The created results (CreatedLabs).
    void saved(const QVariant& created);

private:
    QCoro::Task<void> send(std::vector<LabResultDraft> drafts);
    void showRows();

    std::vector<LabEntryRow> m_rows;
    std::vector<int> m_keys;
    int m_nextKey = 0;
    KeyedListModel m_rowsModel{this};
    QDateTime m_date;
    bool m_saving = false;
    QString m_error;
};

} // namespace zivazivu
