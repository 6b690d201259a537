// What the AI server read from a set of photos: the products, each perhaps
// checked against the medicines register, and the documents with their lab
// values and diagnoses. The extraction waits on the server until the user
// confirms a subset of it or discards it.
#pragma once

#include <boost/json/object.hpp>

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu {

// The register check of one product.
struct AnmdmrMatch {
    bool matched = false;
    // The server replaced the read name by the register's.
    bool corrected = false;
    QStringList alternatives;

    static AnmdmrMatch fromJson(const boost::json::object& json);
};

struct ScanProduct {
    QString kind = QStringLiteral("other");
    QString name;
    // The name as read from the photo, before any correction.
    QString readName;
    std::optional<QString> strength;
    std::optional<QString> form;
    std::optional<QString> dci;
    std::optional<QString> anmdmrCode;
    std::optional<qint64> mediaId;
    std::optional<AnmdmrMatch> anmdmr;
    // The first two are the suggested pill-box colours.
    QStringList colors;
    std::optional<QString> purpose;

    static ScanProduct fromJson(const boost::json::object& json);
};

struct ScanLabItem {
    QString marker;
    double value = 0;
    std::optional<QString> unit;
    std::optional<double> refLow;
    std::optional<double> refHigh;
    // Any non-empty flag marks the value out of range.
    std::optional<QString> flag;

    bool outOfRange() const { return flag && !flag->isEmpty(); }
    static ScanLabItem fromJson(const boost::json::object& json);
    // Without the flag.
    boost::json::object toJson() const;
};

struct ScanDiagnosis {
    QString name;
    std::optional<QString> icd10Code;
    QString kind = QStringLiteral("illness");
    std::optional<QString> onsetDate;

    static ScanDiagnosis fromJson(const boost::json::object& json);
};

struct ScanDocument {
    std::optional<qint64> mediaId;
    // "lab_report", "prescription", "discharge_note" or any other medical
    // document.
    QString documentType = QStringLiteral("other");
    std::optional<QString> labName;
    // The server's calendar date, unchanged.
    std::optional<QString> documentDate;
    std::optional<QString> title;
    std::optional<QString> summary;
    std::vector<ScanLabItem> items;
    std::vector<ScanDiagnosis> diagnoses;

    bool isLabReport() const { return documentType == u"lab_report"; }
    static ScanDocument fromJson(const boost::json::object& json);
};

struct ScanExtraction {
    qint64 id = 0;
    std::optional<qint64> profileId;
    std::vector<ScanProduct> products;
    std::vector<ScanDocument> documents;
    int photos = 0;
    int failedPhotos = 0;

    // Throws TypeFailure without a numeric "id".
    static ScanExtraction fromJson(const boost::json::object& json);
};

struct ScanQuota {
    qint64 used = 0;
    // None: no limit.
    std::optional<qint64> limit;
    int maxPhotos = 5;

    std::optional<qint64> remaining() const;
    bool exhausted() const { return limit && used >= *limit; }
    static ScanQuota fromJson(const boost::json::object& json);
};

// One product in the form it is confirmed in.
struct ProductConfirm {
    QString name;
    QString kind;
    std::optional<QString> strength;
    std::optional<QString> form;
    std::optional<QString> dci;
    std::optional<QString> anmdmrCode;
    std::optional<qint64> mediaId;
    std::optional<double> doseValue;
    std::optional<QString> doseUnit;
    std::optional<QString> frequency;
    // Local calendar dates, YYYY-MM-DD.
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    QStringList colors;
    std::optional<QString> purpose;
    std::optional<boost::json::object> takenOnce;

    // Every key even when null; "taken_once" only when set.
    boost::json::object toJson() const;
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::ScanExtraction)
