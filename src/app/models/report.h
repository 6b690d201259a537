// A generated health report as the local report history keeps it, with its
// structured content.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu {

struct ReportMetric {
    QString label;
    QString value;

    static ReportMetric fromJson(const boost::json::object& map);
    boost::json::object toJson() const;
};

struct ReportItem {
    QString title;
    std::optional<QString> date; // already formatted for display
    std::optional<QString> subtitle;
    std::optional<QString> note;
    std::optional<qint64> severity;
    std::optional<QString> tag;
    std::optional<bool> active;
    std::vector<ReportMetric> metrics;

    static ReportItem fromJson(const boost::json::object& map);
    boost::json::object toJson() const;
};

struct ReportSection {
    QString key;
    QString title;
    std::vector<ReportItem> items;
    std::optional<QString> emptyText;

    static ReportSection fromJson(const boost::json::object& map);
    boost::json::object toJson() const;
    bool isEmpty() const { return items.empty(); }
};

struct ReportPerson {
    QString name;
    std::optional<qint64> age;
    std::optional<QString> bloodType;
    bool isPrimary = true;
    std::vector<qint64> colors;

    static ReportPerson fromJson(const boost::json::object& map);
    boost::json::object toJson() const;
    // "?" for no name; the first letters of the first and last words.
    QString initials() const;
};

struct ReportData {
    std::optional<ReportPerson> person;
    std::vector<ReportSection> sections;

    static ReportData fromJson(const boost::json::object& map);
    boost::json::object toJson() const;
    // Rebuilds the sections of an older report stored as plain text only;
    // never fails.
    static ReportData fromText(const QString& text);
};

struct ReportRecord {
    QString id;
    QDateTime generatedAt;
    QString periodLabel;
    QStringList includedLabels;
    QString content; // the plain-text report
    QString format = QStringLiteral("text");
    std::optional<ReportData> data;
    std::optional<qint64> profileId;

    static ReportRecord fromJson(const boost::json::object& map);
    boost::json::object toJson() const;
    // "Raport · " and the period, in the current language.
    QString name() const;
};

} // namespace zivazivu
