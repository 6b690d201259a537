/*
 * Reads the account holder's profile from JSON, writes it back and makes changed copies. The birth
 * date stays a text throughout, and birthDay parses it only on demand, so toJson gives back the
 * text as held even when it is no readable date.
 */
#include "models/profile.h"

#include "models/json_reading.h"

namespace zivazivu {
namespace {

// Both branches are spelled out as JSON values because the conditional operator needs a common
// type.
boost::json::value orNull(const std::optional<QString>& text) {
    return text ? boost::json::value(json::fromQString(*text)) : boost::json::value(nullptr);
}

boost::json::value orNull(const std::optional<qint64>& number) {
    return number ? boost::json::value(*number) : boost::json::value(nullptr);
}

} // namespace

Profile Profile::fromMap(const boost::json::object& map) {
    Profile profile;
    profile.nume = json::optionalString(map, "nume").value_or(QString());
    profile.prenume = json::optionalString(map, "prenume").value_or(QString());
    profile.varsta = json::optionalInteger(map, "varsta");
    profile.dataNasterii = json::optionalString(map, "data_nasterii");
    profile.gen = json::optionalString(map, "gen").value_or(QStringLiteral("Nespecificat"));
    profile.nationality = json::optionalString(map, "nationality");
    profile.avatarMediaId = json::optionalInteger(map, "avatar_media_id");
    profile.avatarUrl = json::optionalString(map, "avatar_url");
    profile.bloodType = json::optionalString(map, "blood_type");
    return profile;
}

boost::json::object Profile::toJson() const {
    return {
        {"nume", json::fromQString(nume)},
        {"prenume", json::fromQString(prenume)},
        {"varsta", orNull(varsta)},
        {"data_nasterii", orNull(dataNasterii)},
        {"gen", json::fromQString(gen)},
        {"nationality", orNull(nationality)},
        {"avatar_media_id", orNull(avatarMediaId)},
        {"blood_type", orNull(bloodType)},
    };
}

// An empty optional in Changes means keep, so a copy cannot lose its nationality or birth date
// here; only the avatar has a flag for clearing.
Profile Profile::copyWith(const Changes& changes) const {
    Profile copy = *this;
    if (changes.dataNasteriiIso)
        copy.dataNasterii = changes.dataNasteriiIso;
    if (changes.nationality)
        copy.nationality = changes.nationality;
    // The early return makes clearing win: with clearAvatar and a new avatarMediaId both set, the
    // copy has neither id nor address. The birth date and nationality are applied before it, so
    // they still take effect.
    if (changes.clearAvatar) {
        copy.avatarMediaId.reset();
        copy.avatarUrl.reset();
        return copy;
    }
    if (changes.avatarMediaId)
        copy.avatarMediaId = changes.avatarMediaId;
    if (changes.avatarUrl)
        copy.avatarUrl = changes.avatarUrl;
    return copy;
}

std::optional<QDate> Profile::birthDay() const {
    if (!dataNasterii)
        return std::nullopt;
    // Ten characters cover an ISO day: "1990-05-17T08:00:00" is cut to "1990-05-17", while
    // "17.05.1990" does not parse and gives none.
    const QDate day = QDate::fromString(dataNasterii->left(10), Qt::ISODate);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

} // namespace zivazivu
