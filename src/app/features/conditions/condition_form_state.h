// The condition form: what a new or edited condition will be, the kinds,
// statuses and colours offered, the pregnancy preview, the doctor, and the
// save. A saved form reports the condition as the server stored it.
#pragma once

#include "features/conditions/condition_form_rules.h"
#include "models/care_contact.h"
#include "services/failure_message.h"
#include "state/profile_colors.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class ConditionFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY changed)
    // The chosen kind, status and colour key (empty for the automatic
    // colour); the chips and swatches are drawn chosen by them, so that a
    // choice leaves the chips, and the keyboard's place on one, as they were.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString color READ color NOTIFY changed)
    // {kind, label, icon, color}; told again only when one of them changes.
    Q_PROPERTY(QVariantList kinds READ kinds NOTIFY kindsChanged)
    Q_PROPERTY(bool pregnancy READ pregnancy NOTIFY changed)
    // {status, label}
    Q_PROPERTY(QVariantList statuses READ statuses CONSTANT)
    // {field, label, value, set, allowFuture}: "start", "end", "due".
    Q_PROPERTY(QVariantList dateTiles READ dateTiles NOTIFY changed)
    Q_PROPERTY(QVariant pregnancyEndTile READ pregnancyEndTile NOTIFY changed)
    Q_PROPERTY(QString previewText READ previewText NOTIFY changed)
    Q_PROPERTY(bool previewShown READ previewShown NOTIFY changed)
    Q_PROPERTY(QColor previewColor READ previewColor NOTIFY changed)
    // {key, colors, label}: the automatic one first; told again only when one
    // of them changes.
    Q_PROPERTY(QVariantList swatches READ swatches NOTIFY swatchesChanged)
    Q_PROPERTY(QString doctorTitle READ doctorTitle NOTIFY changed)
    Q_PROPERTY(QString doctorSubtitle READ doctorSubtitle NOTIFY changed)
    // The known doctor's kind: its icon and colour.
    Q_PROPERTY(QString doctorIcon READ doctorIcon NOTIFY changed)
    Q_PROPERTY(QColor doctorColor READ doctorColor NOTIFY changed)
    Q_PROPERTY(bool doctorSet READ doctorSet NOTIFY changed)
    Q_PROPERTY(bool doctorKnown READ doctorKnown NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // A failed save's message: under the name or the note where the server
    // refused that text, else at the end of the form.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString noteError READ noteError NOTIFY changed)
    // An end before the start, said under the dates; empty otherwise.
    Q_PROPERTY(QString dateError READ dateError NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
public:
    explicit ConditionFormState(QObject* parent = nullptr);

    // Starts the form: a ConditionEntry to edit, or nothing for a new one.
    // Answers to requests of an earlier start change nothing in it.
    Q_INVOKABLE void begin(const QVariant& initial);

    QString title() const;
    bool editing() const { return m_initial.has_value(); }
    QString name() const { return m_values.name; }
    void setName(const QString& name);
    QString note() const { return m_values.note; }
    void setNote(const QString& note);
    QString kind() const { return m_values.kind; }
    QString status() const { return m_values.status; }
    QString color() const { return m_values.color.value_or(QString()); }
    QVariantList kinds() const;
    bool pregnancy() const { return m_values.kind == QLatin1String("pregnancy"); }
    QVariantList statuses() const;
    QVariantList dateTiles() const;
    QVariant pregnancyEndTile() const;
    QString previewText() const;
    bool previewShown() const { return pregnancy(); }
    QColor previewColor() const;
    QVariantList swatches() const;
    QString doctorTitle() const;
    QString doctorSubtitle() const;
    QString doctorIcon() const;
    QColor doctorColor() const;
    bool doctorSet() const { return m_values.doctorId.has_value(); }
    bool doctorKnown() const { return m_doctor.has_value(); }
    bool saving() const { return m_saving; }
    QString error() const { return errorAt(u""); }
    QString nameError() const { return errorAt(u"name"); }
    QString noteError() const { return errorAt(u"note"); }
    QString dateError() const;
    bool canSave() const {
        return !m_values.name.trimmed().isEmpty() && !endsBeforeStart(m_values) && !m_saving;
    }

    Q_INVOKABLE void chooseKind(const QString& kind);
    Q_INVOKABLE void chooseStatus(const QString& status);
    // An empty key is the automatic colour.
    Q_INVOKABLE void chooseColor(const QString& key);
    // {first, last, initial} for the field, and its picker's title: the
    // field's own name.
    Q_INVOKABLE QVariantMap pickerRange(const QString& field) const;
    Q_INVOKABLE void setDate(const QString& field, int year, int month, int day);
    Q_INVOKABLE void clearDate(const QString& field);
    // A contact as the care-contact picker reports it.
    Q_INVOKABLE void setDoctor(const QVariant& contact);
    Q_INVOKABLE void clearDoctor();
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    void kindsChanged();
    void swatchesChanged();
    // The condition as the server stored it.
    void saved(const QVariant& entry);

private:
    // Tells the kinds and the swatches again where they differ from those shown.
    void refreshLists();
    QCoro::Task<void> lookUpDoctor(qint64 id);
    QCoro::Task<void> runSave(ConditionChanges body);
    std::optional<QDate>* field(const QString& name);
    const std::optional<QDate>* field(const QString& name) const;
    // The name of a date field as this form shows it.
    QString labelOf(const QString& field) const;
    QVariantMap tile(const QString& field, bool allowFuture) const;
    ProfileColor automaticColor() const;
    QString errorAt(QStringView field) const;
    static bool shows(const QPointer<ConditionFormState>& self, int generation) {
        return self && self->m_generation == generation;
    }

    std::optional<ConditionEntry> m_initial;
    ConditionFormValues m_values;
    QStringList m_kinds;
    QVariantList m_shownKinds;
    QVariantList m_shownSwatches;
    std::optional<CareContact> m_doctor;
    bool m_saving = false;
    SaveFailure m_failure;
    int m_generation = 0;
};

} // namespace zivazivu
