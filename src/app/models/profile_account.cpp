/*
 * Reads an account from its JSON object and takes the first name out of the full one.
 */
#include "models/profile_account.h"

#include <QRegularExpression>

namespace zivazivu {

ProfileAccount ProfileAccount::fromJson(const json::Object& o) {
    return ProfileAccount{.userId = json::integer(o, "user_id"),
                          .name = json::text(o, "name", QString()),
                          .home = json::flag(o, "home")};
}

QString ProfileAccount::firstName() const {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // split keeps empty parts by default, so an empty name still yields one piece, "", and
    // constFirst has something to return.
    return name.trimmed().split(blanks).constFirst();
}

} // namespace zivazivu
