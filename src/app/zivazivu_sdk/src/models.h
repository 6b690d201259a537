// The platform's answers as values: a page of items, a stored document and
// its upload target, an application's grant, a managed patient record and
// one line of a grant's access log. Each fromJson throws JsonTypeError when
// a required member is missing or of another kind.
#pragma once

#include "zivazivu_sdk/src/json_text.h"

#include <boost/json/object.hpp>

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu::sdk {

template <class T> struct Page {
    std::vector<T> data;
    std::optional<qint64> total;
    std::optional<QString> nextCursor;

    static Page fromJson(const boost::json::object& json,
                         const std::function<T(const boost::json::object&)>& item);
};

struct UploadTarget {
    QString url;
    QString method;
    QMap<QString, QString> headers;
    qint64 expiresInSeconds = 0;

    static UploadTarget fromJson(const boost::json::object& json);
};

struct Document {
    QString id;
    QString patient;
    QString kind;
    std::vector<QMap<QString, QString>> identifiers;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> date;
    std::optional<QString> contentType;
    std::optional<qint64> size;
    std::optional<QString> sha256;
    QString status;
    std::optional<QString> downloadUrl;
    std::optional<UploadTarget> upload;
    std::optional<QString> updatedAt;
    QString fhir;

    static Document fromJson(const boost::json::object& json);
};

struct GrantApplication {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> kind;
    std::optional<QString> organization;
    std::optional<QString> privacyUrl;
};

struct GrantInfo {
    QString id;
    QString status;
    std::optional<QString> purpose;
    QStringList scopes;
    QStringList scopesText;
    std::optional<QString> grantedAt;
    std::optional<QString> expiresAt;
    std::optional<QString> revokedAt;
    std::optional<QString> grantedBy;
    GrantApplication application;
    std::optional<qint64> accessCount;
    std::optional<QString> lastAccessAt;

    bool byCreator() const { return grantedBy == QStringLiteral("creator"); }

    static GrantInfo fromJson(const boost::json::object& json);
};

struct MyPatient {
    QString id;
    std::optional<QString> given;
    std::optional<QString> family;
    std::optional<QString> birthDate;
    std::optional<QString> relationship;

    // The given and family names that are there, joined by a blank.
    QString displayName() const;

    static MyPatient fromJson(const boost::json::object& json);
};

struct AccessEntry {
    QString ts;
    QString action;
    std::optional<QString> resourceType;
    std::optional<QString> resourceId;
    std::optional<QString> status;
    std::optional<QString> actor;
    std::optional<QString> actorRef;

    static AccessEntry fromJson(const boost::json::object& json);
};

// The items of a "data" array, which must hold objects only.
template <class T>
std::vector<T> readItems(const boost::json::value& data,
                         const std::function<T(const boost::json::object&)>& item) {
    std::vector<T> items;
    for (const boost::json::value& entry : requireArray(data, "\"data\""))
        items.push_back(item(requireObject(entry, "an item of \"data\"")));
    return items;
}

template <class T>
Page<T> Page<T>::fromJson(const boost::json::object& json,
                          const std::function<T(const boost::json::object&)>& item) {
    const boost::json::value* data = json.if_contains("data");
    if (!data)
        throw JsonTypeError("\"data\" is missing");
    return {readItems(*data, item), integerOrAbsent(json, "total"),
            textOrAbsent(json, "next_cursor")};
}

} // namespace zivazivu::sdk
