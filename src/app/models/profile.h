// The account holder's personal profile ("/profile").
#pragma once

#include <boost/json/object.hpp>

#include <QDate>
#include <QString>

#include <optional>

namespace zivazivu {

struct Profile {
    // What copyWith replaces; a field left out is kept.
    struct Changes {
        std::optional<qint64> avatarMediaId{};
        std::optional<QString> avatarUrl{};
        bool clearAvatar = false; // wins over a new avatar
        std::optional<QString> dataNasteriiIso{};
        std::optional<QString> nationality{};
    };

    QString nume;
    QString prenume;
    std::optional<qint64> varsta;
    std::optional<QString> dataNasterii;
    QString gen = QStringLiteral("Nespecificat");
    std::optional<QString> nationality;
    std::optional<qint64> avatarMediaId;
    std::optional<QString> avatarUrl;
    std::optional<QString> bloodType;

    // Throws json::JsonReadError when a present value has the wrong kind.
    static Profile fromMap(const boost::json::object& map);
    // Every field but the avatar address, none as null.
    boost::json::object toJson() const;
    // The names, age, gender and blood type are always kept.
    Profile copyWith(const Changes& changes) const;
    // The day of the birth date, read leniently (a time after it is left
    // out); none when missing or unreadable.
    std::optional<QDate> birthDay() const;

    friend bool operator==(const Profile&, const Profile&) = default;
};

} // namespace zivazivu
