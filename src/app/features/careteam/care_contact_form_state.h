// The form that adds a care contact to the account's address book or edits
// one, and saves it itself. Texts of fields a place hides stay in the draft
// and are saved.
#pragma once

#include "models/care_contact.h"
#include "models/patient_profile.h"
#include "services/failure_message.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class CareContactFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    // {kind, label, icon, color} in the order of kCareKinds. The lists of
    // kinds and people change only when the form opens, so that choosing
    // one keeps its control, and its keyboard focus.
    Q_PROPERTY(QVariantList kinds READ kinds NOTIFY opened)
    Q_PROPERTY(bool place READ place NOTIFY changed)
    // The draft's texts by field name, as the form opened.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY opened)
    // {id, name, firstName, colors, middleColor} per offered person.
    Q_PROPERTY(QVariantList people READ people NOTIFY opened)
    // The ids of the people the contact cares for.
    Q_PROPERTY(QVariantList chosenPeople READ chosenPeople NOTIFY changed)
    // Said under a phone or an address that cannot be one; empty otherwise.
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // A failed save's message: under the name or the note where the server
    // refused that text as too long, else at the end of the form.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString noteError READ noteError NOTIFY changed)
    // Written the same in every language.
    Q_PROPERTY(QString contactCaption MEMBER m_contactCaption CONSTANT)
    Q_PROPERTY(QString emailLabel MEMBER m_emailLabel CONSTANT)
public:
    explicit CareContactFormState(QObject* parent = nullptr);

    // `contact`: a CareContact to edit, or nothing to add one assigned to
    // `preselected` (person ids). The people offered are the account's.
    Q_INVOKABLE void begin(const QVariant& contact, const QVariantList& preselected);
    Q_INVOKABLE void chooseKind(const QString& kind);
    // field: name, specialty, organization, phone, email, address, hours, note.
    Q_INVOKABLE void setText(const QString& field, const QString& text);
    Q_INVOKABLE void togglePerson(qint64 id);
    Q_INVOKABLE void save();

    bool editing() const { return m_editId.has_value(); }
    QString title() const;
    QString kind() const { return m_draft.kind; }
    QVariantList kinds() const;
    bool place() const;
    QVariantMap texts() const;
    QVariantList people() const;
    QVariantList chosenPeople() const;
    QString phoneError() const;
    QString emailError() const;
    bool canSave() const;
    bool saving() const { return m_saving; }
    QString error() const { return errorAt(u""); }
    QString nameError() const { return errorAt(u"name"); }
    QString noteError() const { return errorAt(u"note"); }
    const CareContactDraft& draft() const { return m_draft; }

Q_SIGNALS:
    void changed();
    void opened();
    // The contact as the server stored it.
    void saved(const QVariant& contact);

private:
    QString errorAt(QStringView field) const { return m_failure.at(field, {u"name", u"note"}); }
    QCoro::Task<void> send(std::optional<qint64> id, CareContactDraft draft);

    CareContactDraft m_draft;
    std::optional<qint64> m_editId;
    QList<PatientProfile> m_people;
    bool m_saving = false;
    SaveFailure m_failure;
    quint64 m_session = 0;
    const QString m_contactCaption = QStringLiteral("Contact");
    const QString m_emailLabel = QStringLiteral("Email");
};

} // namespace zivazivu
