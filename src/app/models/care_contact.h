// A contact of the account's care team (doctor, clinic, pharmacy) and the
// form's editable copy of one.
#pragma once

#include "models/key_labels.h"

#include <boost/json.hpp>

#include <QMetaType>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

// The kinds of contact the care team knows, from kind to label, in the order
// the form offers them; built at each call in the current language.
KeyLabels kCareKinds();

struct CareContact {
    qint64 id = 0;
    QString kind = QStringLiteral("other");
    QString name;
    std::optional<QString> specialty;
    std::optional<QString> organization;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> address;
    std::optional<QString> hours;
    std::optional<QString> note;
    std::vector<qint64> profileIds; // the people the contact is assigned to

    static CareContact fromJson(const boost::json::object& map);
    // A kind the table does not know shows as "other"; the kind itself is kept.
    QString kindLabel() const;
    // The specialty and the organization, those given, joined by " · ".
    QString subtitle() const;
};

struct CareContactDraft {
    QString kind = QStringLiteral("other");
    QString name;
    QString specialty;
    QString organization;
    QString phone;
    QString email;
    QString address;
    QString hours;
    QString note;
    std::vector<qint64> profileIds; // a set, in insertion order

    static CareContactDraft from(const CareContact& contact);
    bool isValid() const { return !name.trimmed().isEmpty(); }
    // Adds the person unless already assigned.
    void assign(qint64 profileId);
    void unassign(qint64 profileId);
    boost::json::object toJson() const;
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::CareContact)
