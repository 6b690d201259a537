// The people of the account on the app server ("/profiles/"): listing them
// with their summaries, adding one, telling the server who is active,
// changing a person, and sharing a person with another account.
#pragma once

#include "models/key_labels.h"
#include "models/patient_profile.h"
#include "models/person_invite.h"
#include "models/profile_summary.h"

#include <QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

class ProfilesApi {
public:
    // The relations a person can have to the account holder, from key to
    // label, in the order the sheets offer them; built at each call in the
    // current language.
    static KeyLabels relations();

    static QCoro::Task<std::vector<PatientProfile>> list();
    static QCoro::Task<std::vector<ProfileSummary>> summaries();
    static QCoro::Task<PatientProfile> create(QString displayName,
                                              QString relation = QStringLiteral("other"),
                                              std::optional<QDate> birthDate = std::nullopt,
                                              std::optional<QString> gender = std::nullopt);
    static QCoro::Task<PatientProfile> activate(qint64 personId);
    // None clears the blood type.
    static QCoro::Task<PatientProfile> setBloodType(qint64 personId,
                                                    std::optional<QString> bloodType);
    static QCoro::Task<PatientProfile> setGender(qint64 personId, QString gender);
    static QCoro::Task<PatientProfile> setBirthDate(qint64 personId, QDate birthDate);
    // None lets the palette assign a colour.
    static QCoro::Task<PatientProfile> setColor(qint64 personId, std::optional<QString> color);
    // None removes the photo (the server receives 0).
    static QCoro::Task<PatientProfile> setAvatar(qint64 personId, std::optional<qint64> mediaId);
    static QCoro::Task<PersonInvite> createInvite(qint64 personId);
    static QCoro::Task<InvitePreview> previewInvite(QString code);
    // The joined person, linked in from the sharing account.
    static QCoro::Task<PatientProfile> join(QString code, QString relation);
    // Either side of a sharing lets go of the person.
    static QCoro::Task<void> unlink(qint64 personId);
};

} // namespace zivazivu
