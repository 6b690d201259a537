// One account that sees a shared person.
#pragma once

#include "models/json_fields.h"

#include <QString>

namespace zivazivu {

struct ProfileAccount {
    qint64 userId = 0;
    QString name;
    bool home = false; // the person's home account

    static ProfileAccount fromJson(const json::Object& object);

    // The first white-space-separated piece of the trimmed name.
    QString firstName() const;
};

} // namespace zivazivu
