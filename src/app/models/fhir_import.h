// What the server makes of a picked FHIR bundle: a preview of its rows and
// the outcome of importing the ticked ones.
#pragma once

#include <boost/json.hpp>

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

struct ImportItem {
    qint64 key = 0;
    QString kind = QStringLiteral("skipped");
    QString resourceType;
    QString label;
    std::optional<QString> date;
    std::optional<QString> detail;
    bool duplicate = false;
    std::optional<QString> reason;
    // The source's clinical and verification status codes, where it gives them.
    std::optional<QString> status;
    std::optional<QString> verification;
    // A height or BMI kept in the weigh-in of this weight's key: it goes in
    // only with that weight.
    std::optional<qint64> joins;

    static ImportItem fromJson(const boost::json::object& map);
};

struct ImportPreview {
    std::optional<QString> source;
    std::vector<ImportItem> items;
    qint64 importable = 0;
    qint64 skipped = 0;

    static ImportPreview fromJson(const boost::json::object& map);
};

// A ticked entry the server did not add, and why.
struct ImportLeftOut {
    QString label;
    std::optional<QString> reason;
};

struct ImportResult {
    qint64 added = 0;
    // In the server's order.
    std::vector<std::pair<QString, qint64>> byKind;
    std::vector<ImportLeftOut> notAdded;

    static ImportResult fromJson(const boost::json::object& map);
};

} // namespace zivazivu
