// One person of the account as the server returns it: the account holder,
// someone they look after, or a person another account shares in.
#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace zivazivu {

// One account that sees a shared person.
struct ProfileAccount {
    qint64 userId = 0;
    QString name;
    bool home = false;

    static ProfileAccount fromJson(const boost::json::object& map);
    friend bool operator==(const ProfileAccount&, const ProfileAccount&) = default;
};

struct PatientProfile {
    qint64 id = 0;
    QString displayName;
    QString relation = QStringLiteral("self");
    bool isPrimary = false;
    bool isActive = false;
    std::optional<qint64> age;
    std::optional<QString> avatarUrl;
    std::optional<qint64> avatarMediaId;
    std::optional<QString> bloodType;
    std::optional<QString> gender;
    std::optional<QDateTime> birthDate;
    bool hasBloodTypeKey = false;
    std::optional<QString> color;
    QString access = QStringLiteral("home");
    std::optional<QString> sharedWith;
    QList<ProfileAccount> accounts;

    // Throws json::JsonReadError when "id" is missing or a value has the
    // wrong kind.
    static PatientProfile fromJson(const boost::json::object& map);

    QString firstName() const;
    bool isLinked() const { return access == u"linked"; }
    // The first name of the other carer of a shared person who recorded
    // something (enteredBy: that entry's user id), or none.
    std::optional<QString> addedByOther(std::optional<qint64> enteredBy) const;

    friend bool operator==(const PatientProfile&, const PatientProfile&) = default;
};

} // namespace zivazivu
