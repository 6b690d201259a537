// A care contact as its card draws it: the kind's icon and colour, the
// name, the kind label with the subtitle, and the ways to reach it.
#pragma once

#include "models/care_contact.h"

#include <QColor>
#include <QVariantMap>

namespace zivazivu {

QString careKindIcon(const QString& kind);
QColor careKindColor(const QString& kind);
// {contact, id, name, line, icon, color, phone, email, address}
QVariantMap careContactView(const CareContact& contact);

} // namespace zivazivu
