// How one person looks and a few facts about them: the photo, the colour,
// the birth date and the sex, each saved at once; the server's copy replaces
// the person everywhere.
#pragma once

#include "integrations/picked_payload.h"
#include "models/patient_profile.h"

#include <QDate>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class ActiveProfileState;

class ProfilePhotoSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 personId READ personId WRITE setPersonId NOTIFY changed)
    Q_PROPERTY(QVariantMap person READ person NOTIFY changed)
    Q_PROPERTY(QVariantList colors READ colors NOTIFY changed)
    Q_PROPERTY(QVariantList swatches READ swatches NOTIFY changed)
    Q_PROPERTY(QString relationLine READ relationLine NOTIFY changed)
    Q_PROPERTY(bool hasSex READ hasSex NOTIFY changed)
    Q_PROPERTY(QString sexLabel READ sexLabel NOTIFY changed)
    Q_PROPERTY(QString gender READ gender NOTIFY changed)
    Q_PROPERTY(QString birthText READ birthText NOTIFY changed)
    Q_PROPERTY(QDateTime pickerStart READ pickerStart NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool isPrimary READ isPrimary NOTIFY changed)
    Q_PROPERTY(QString firstName READ firstName NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY changed)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY changed)

public:
    using Save = std::function<QCoro::Task<PatientProfile>(qint64)>;
    using PickPhoto = std::function<QCoro::Task<std::optional<PickedPayload>>()>;

    explicit ProfilePhotoSheetState(QObject* parent = nullptr);
    // A null state means the shared instance.
    ProfilePhotoSheetState(ActiveProfileState* state, QObject* parent);

    qint64 personId() const { return m_person ? m_person->id : 0; }
    void setPersonId(qint64 id);
    void setPerson(PatientProfile person);
    // Test seam: the photo chooser (the symptom photos' one by default).
    void setPickPhoto(PickPhoto pick) { m_pickPhoto = std::move(pick); }
    QVariantMap person() const;
    QVariantList colors() const;
    QVariantList swatches() const;
    QString relationLine() const;
    bool hasSex() const;
    QString sexLabel() const;
    QString gender() const;
    QString birthText() const;
    QDateTime pickerStart() const;
    bool busy() const { return m_busy; }
    QString firstName() const { return person().value(QStringLiteral("firstName")).toString(); }
    QString displayName() const { return m_person ? m_person->displayName : QString(); }
    QString avatarUrl() const {
        return m_person ? m_person->avatarUrl.value_or(QString()) : QString();
    }
    bool isPrimary() const { return m_person && m_person->isPrimary; }
    bool hasPhoto() const { return m_person && m_person->avatarUrl; }
    const QString& error() const { return m_error; }
    const std::optional<PatientProfile>& shown() const { return m_person; }

    // An empty key is the automatic colour.
    Q_INVOKABLE void setColor(const QString& key);
    Q_INVOKABLE void setGender(const QString& gender);
    Q_INVOKABLE void setBirthDate(int year, int month, int day);
    // Picks an image, uploads it and makes it the person's photo; the
    // account holder's photo belongs to the profile page.
    Q_INVOKABLE void pickPhoto();
    Q_INVOKABLE void removePhoto();
    // The sheet went: answers still reach the account's people.
    Q_INVOKABLE void dismiss() { m_shown = false; }

Q_SIGNALS:
    void changed();

private:
    enum class Kind { Colour, Field, Photo };
    void run(Kind kind, Save request);
    QList<PatientProfile> preview(bool automatic) const;

    ActiveProfileState& m_state;
    PickPhoto m_pickPhoto;
    std::optional<PatientProfile> m_person;
    std::optional<QString> m_pending;
    bool m_busy = false;
    bool m_shown = true;
    QString m_error;
    // The user's requests in the order they were made; an answer older than
    // one already applied is dropped.
    quint64 m_requests = 0;
    quint64 m_applied = 0;
};

} // namespace zivazivu
