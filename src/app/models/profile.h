// The account holder's personal profile ("/profile").
#pragma once

#include <boost/json/object.hpp>

#include <QString>

#include <optional>

namespace zivazivu {

struct Profile {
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

    friend bool operator==(const Profile&, const Profile&) = default;
};

} // namespace zivazivu
