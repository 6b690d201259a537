/*
 * Stores reports as JSON, one file per account. fileFor turns an account into a path, and read
 * parses that file into entries that pair the decoded record with its raw element. list and
 * listFor hand out the decoded records; add and delete_ build a new entry list and pass it to
 * write together with the state they read. The folder and the account lookup come from one
 * process-wide Place, which setPlace replaces. Without an account, listing gives an empty result,
 * while add and delete_ throw.
 */
#include "features/reports/reports_local_store.h"

#include "core/auth/firebase_auth_service.h"
#include "core/clock.h"

#include <boost/json.hpp>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <stdexcept>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

// Overrides for where the files lie and who is signed in; an empty member makes folder() or
// signedInAccount() fall back to the application's own source.
struct Place {
    QString folder;
    std::function<std::optional<QString>()> account;
};

Place& place() {
    static Place current;
    return current;
}

QString folder() {
    if (!place().folder.isEmpty())
        return place().folder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(u"reports"_s);
}

std::optional<QString> signedInAccount() {
    if (place().account)
        return place().account();
    return FirebaseAuthService::instance().currentUid();
}

// One stored element: the record read from it, or the element as it was.
struct Entry {
    std::optional<ReportRecord> record;
    // Null beside a set record marks a report that add has just created, which write serialises.
    // Otherwise this element goes back as it came, even when its record was read, so fields the
    // record does not carry survive a rewrite.
    boost::json::value raw;
};

struct Stored {
    std::vector<Entry> entries;
    // The file held something other than an array of elements.
    bool unreadable = false;
};

// An element that is no object, or that fromJson rejects by throwing, becomes none, so one bad
// element does not fail the whole read.
std::optional<ReportRecord> readRecord(const boost::json::value& element) {
    if (!element.is_object())
        return std::nullopt;
    try {
        return ReportRecord::fromJson(element.get_object());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Stored read(const QString& path) {
    QFile file(path);
    // A missing or blank file is an empty history. One that exists but cannot be opened throws
    // instead: an empty result would let add write over reports it never saw.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the report history cannot be read");
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return {};
    boost::system::error_code failure;
    const boost::json::value document =
        boost::json::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())), failure);
    // Bad JSON, a document that is no object and a missing key all end as a null pointer here, and
    // so as unreadable.
    const boost::json::value* history =
        !failure && document.is_object()
            ? document.get_object().if_contains(ReportsLocalStore::kKey)
            : nullptr;
    if (!history)
        return {{}, true};
    if (!history->is_array())
        return {{}, true};
    Stored stored;
    for (const boost::json::value& element : history->get_array())
        stored.entries.push_back({readRecord(element), element});
    return stored;
}

// Keeps what could not be read beside the file, under a name of its own.
void setAside(const QString& path) {
    // QFile::copy refuses an existing target, hence the milliseconds in the name. A failed copy
    // throws before write touches the original.
    const QString aside =
        path + u".unreadable-"_s + QString::number(Clock::instance().now().toMSecsSinceEpoch());
    if (!QFile::copy(path, aside))
        throw std::runtime_error("the unreadable report history cannot be set aside");
}

void write(const QString& path, const Stored& before, const std::vector<Entry>& entries) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (before.unreadable)
        setAside(path);
    boost::json::array array;
    for (const Entry& entry : entries)
        array.push_back(entry.record && entry.raw.is_null()
                            ? boost::json::value(entry.record->toJson())
                            : entry.raw);
    boost::json::object document;
    document[ReportsLocalStore::kKey] = std::move(array);
    const std::string text = boost::json::serialize(document);
    // QSaveFile collects the text in a temporary file and commit puts it in place of the old one,
    // so a failure on the way leaves the earlier history whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("the report history cannot be written");
    // Narrowed to the owner before the first byte is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        throw std::runtime_error("the report history cannot be written");
}

std::vector<ReportRecord> newestFirst(const Stored& stored) {
    std::vector<ReportRecord> records;
    for (const Entry& entry : stored.entries)
        if (entry.record)
            records.push_back(*entry.record);
    // Stable, so reports with equal times keep their file order, where add puts the latest first.
    std::stable_sort(
        records.begin(), records.end(),
        [](const ReportRecord& a, const ReportRecord& b) { return a.generatedAt > b.generatedAt; });
    return records;
}

QString requireFile() {
    const std::optional<QString> path = ReportsLocalStore::fileFor(signedInAccount());
    if (!path)
        throw std::runtime_error("no account is signed in");
    return *path;
}

} // namespace

std::optional<QString> ReportsLocalStore::fileFor(const std::optional<QString>& accountId) {
    if (!accountId || accountId->isEmpty())
        return std::nullopt;
    // The hex digest is 64 characters from 0-9 and a-f, a valid file name whatever the id
    // contains. Changing the hash or its input would leave existing histories unfound.
    const QByteArray name =
        QCryptographicHash::hash(accountId->toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(folder()).filePath(QString::fromLatin1(name) + u".json"_s);
}

void ReportsLocalStore::forgetAccount(const QString& accountId) {
    if (const auto path = fileFor(accountId))
        QFile::remove(*path);
}

void ReportsLocalStore::setPlace(QString folder, std::function<std::optional<QString>()> account) {
    place() = {std::move(folder), std::move(account)};
}

QCoro::Task<std::vector<ReportRecord>> ReportsLocalStore::list() {
    const std::optional<QString> path = fileFor(signedInAccount());
    if (!path)
        co_return {};
    co_return newestFirst(read(*path));
}

QCoro::Task<std::vector<ReportRecord>> ReportsLocalStore::listFor(bool includeWithoutProfile,
                                                                  std::optional<qint64> profileId) {
    std::vector<ReportRecord> all = co_await list();
    if (!profileId)
        co_return all;
    std::vector<ReportRecord> kept;
    for (ReportRecord& record : all)
        if (record.profileId ? *record.profileId == *profileId : includeWithoutProfile)
            kept.push_back(std::move(record));
    co_return kept;
}

QCoro::Task<void> ReportsLocalStore::add(ReportRecord record) {
    const QString path = requireFile();
    const Stored before = read(path);
    std::vector<Entry> entries;
    entries.push_back({std::move(record), nullptr});
    entries.insert(entries.end(), before.entries.begin(), before.entries.end());
    write(path, before, entries);
    co_return;
}

QCoro::Task<void> ReportsLocalStore::delete_(QString id) {
    const QString path = requireFile();
    const Stored before = read(path);
    std::vector<Entry> entries;
    // An element without a record has no id to compare and stays.
    for (const Entry& entry : before.entries)
        if (!entry.record || entry.record->id != id)
            entries.push_back(entry);
    write(path, before, entries);
    co_return;
}

} // namespace zivazivu
