/*
 * Builds the demo data store from a folder of JSON files and shifts its dates so that the anchor
 * day falls on the requested one. Each listed file is read, its includes are expanded, and its
 * collections are checked against the known names and the files read before it. Only when all are
 * read and the anchor day is known are the dates moved, file by file, and the files merged into
 * one root. The ids are then gathered from that root, and a hash over the files read gives the
 * fingerprint. A failed check ends the loading with a SeedError.
 */
#include "standin/seed_loader.h"

#include "standin/json_io.h"
#include "standin/seed_dates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace zivazivu::standin {

namespace {

using boost::json::object;
using boost::json::value;

constexpr std::string_view kAnchor = "anchor_day";
constexpr std::string_view kInclude = "$include";
constexpr std::string_view kEntries = "$include_entries";

// The lists of a person's record under "record".
const std::set<std::string>& recordLists() {
    static const std::set<std::string> lists{
        "medications",   "intakes", "documents", "diseases",       "allergies",
        "immunizations", "labs",    "symptoms",  "symptom_series", "pregnancy_logs",
    };
    return lists;
}

// Reads files of one folder and keeps two things across calls: the name of the current file, which
// the failure messages use, and a hash that grows with each file read. The file of the last read
// stays current, so the caller's own checks on its contents can fail through the reader too.
class Reader {
public:
    explicit Reader(QString dir)
        : m_dir(std::move(dir)) {}

    // The file's object with its includes in place.
    object read(const QString& name) {
        value root = parsed(name);
        m_file = name;
        include(root, {});
        return std::move(root.as_object());
    }

    [[noreturn]] void fail(const QString& reason) const {
        throw SeedError(
            QStringLiteral("seed %1: %2").arg(QDir(m_dir).filePath(m_file), reason).toStdString());
    }

    QByteArray fingerprint() { return m_hash.result().toHex(); }

private:
    object parsed(const QString& name) {
        m_file = name;
        QFile file(QDir(m_dir).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot be read"));
        const QByteArray bytes = file.readAll();
        // The name goes in with the content, closed by a zero byte, so renaming a file changes the
        // fingerprint as well. A file included twice is added twice, and the order of reading
        // counts.
        m_hash.addData(name.toUtf8() + '\0' + bytes);
        boost::system::error_code error;
        value root = boost::json::parse(
            boost::json::string_view(bytes.constData(), std::size_t(bytes.size())), error);
        if (error)
            fail(QStringLiteral("is not JSON: %1").arg(QString::fromStdString(error.message())));
        if (!root.is_object())
            fail(QStringLiteral("is not a JSON object"));
        return std::move(root.as_object());
    }

    // Expands includes in place; path says where the item stands, for the messages. What an
    // include brings in is not walked again, so includes go one level deep and two files cannot
    // draw each other in endlessly.
    void include(value& item, const QString& path) {
        if (item.is_array()) {
            // The list is rebuilt because one element can become many: a bundle of three entries
            // between two plain elements gives five. The index in the path counts positions in the
            // file, not in the new list.
            boost::json::array expanded;
            for (std::size_t i = 0; i < item.as_array().size(); ++i) {
                value& element = item.as_array()[i];
                const QString at = path + QStringLiteral("[%1]").arg(i);
                if (element.is_object() && element.as_object().contains(kEntries)) {
                    for (value& resource : entries(element.as_object(), at))
                        expanded.push_back(std::move(resource));
                    continue;
                }
                include(element, at);
                expanded.push_back(std::move(element));
            }
            item = std::move(expanded);
            return;
        }
        if (!item.is_object())
            return;
        object& members = item.as_object();
        if (members.contains(kEntries))
            fail(path + QStringLiteral(": the entries of a bundle stand only in a list"));
        if (members.contains(kInclude)) {
            // The file's object is the base and the members beside the include win: {"$include":
            // "a.json", "id": 7} gives the object of a.json with id 7.
            members = overlaid(included(members.at(kInclude), path), members, kInclude);
            return;
        }
        for (auto& [key, member] : members)
            include(member,
                    path.isEmpty()
                        ? QString::fromUtf8(key.data(), qsizetype(key.size()))
                        : path + u'.' + QString::fromUtf8(key.data(), qsizetype(key.size())));
    }

    // The object of the file an include names, which must be of the folder.
    object included(const value& source, const QString& path) {
        if (!source.is_string())
            fail(path + QStringLiteral(": the include is not a file name"));
        // Parsing makes the included file the current one; the name is put back afterwards so that
        // later failures name the file that holds the include.
        const QString including = m_file;
        const QString name = fromJson(source.as_string());
        if (QDir::isAbsolutePath(name) || name.split(u'/').contains(QStringLiteral("..")))
            fail(path + QStringLiteral(": \"%1\" is not a file of the seed folder").arg(name));
        object contents = parsed(name);
        m_file = including;
        return contents;
    }

    // The resources of the bundle's entries, each with the other members set
    // over it.
    boost::json::array entries(const object& members, const QString& path) {
        const object bundle = included(members.at(kEntries), path);
        const value* list = bundle.if_contains("entry");
        if (!list || !list->is_array())
            fail(path + QStringLiteral(": the included file is no bundle with entries"));
        boost::json::array resources;
        for (const value& entry : list->as_array()) {
            const value* resource =
                entry.is_object() ? entry.as_object().if_contains("resource") : nullptr;
            if (!resource || !resource->is_object())
                fail(path + QStringLiteral(": an entry of the included bundle has no resource"));
            resources.push_back(overlaid(resource->as_object(), members, kEntries));
        }
        return resources;
    }

    // Replaces whole members without merging inside them: an object in over takes the place of the
    // one in base. The base is a copy, so the source resource stays as it was.
    static object overlaid(object base, const object& over, std::string_view skipped) {
        for (const auto& [key, member] : over) {
            if (key != skipped)
                base[key] = member;
        }
        return base;
    }

    QString m_dir;
    QString m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// Checks the levels of person and list and leaves the entries themselves unchecked. It must run
// while the record's file is still the reader's current one, or the message names the wrong file.
void checkRecord(const value& record, const Reader& reader) {
    if (!record.is_object())
        reader.fail(QStringLiteral("record: not an object of people"));
    for (const auto& [person, lists] : record.as_object()) {
        if (!lists.is_object())
            reader.fail(QStringLiteral("record.%1: not an object of lists")
                            .arg(QString::fromStdString(std::string(person))));
        for (const auto& [list, entries] : lists.as_object()) {
            const QString path = QStringLiteral("record.%1.%2")
                                     .arg(QString::fromStdString(std::string(person)),
                                          QString::fromStdString(std::string(list)));
            if (!recordLists().contains(std::string(list)))
                reader.fail(path + QStringLiteral(": unknown list"));
            if (!entries.is_array())
                reader.fail(path + QStringLiteral(": not a list"));
        }
    }
}

// Where two files both give a member that is not an object of members:
// files may share an object ("record" of different people or lists) but
// never give the same value twice.
std::optional<QString> repeated(const value& a, const value& b, const QString& path) {
    // Objects on both sides are compared key by key, so "record.101.labs" in one file and
    // "record.101.intakes" in another can stand together, while labs of person 101 in both returns
    // "record.101.labs". Equal values count as a repeat too.
    if (!a.is_object() || !b.is_object())
        return path;
    for (const auto& [key, member] : b.as_object()) {
        if (const value* other = a.as_object().if_contains(key)) {
            if (auto repeat = repeated(*other, member,
                                       path + u'.' + QString::fromStdString(std::string(key))))
                return repeat;
        }
    }
    return std::nullopt;
}

// A collection's slot in the root starts as null and so takes the first file's value whole. Since
// loadSeed has already refused repeats, replacing a value here loses nothing from an earlier file.
void merge(value& into, value from) {
    if (!into.is_object() || !from.is_object()) {
        into = std::move(from);
        return;
    }
    for (auto& [key, member] : from.as_object())
        merge(into.as_object()[key], std::move(member));
}

void collectIds(const value& item, std::set<std::string>& ids) {
    if (item.is_array()) {
        for (const value& element : item.as_array())
            collectIds(element, ids);
    } else if (item.is_object()) {
        // Ids are kept as JSON text, which holds types apart: the number 101 is stored as 101, the
        // string "101" with its quotes.
        if (const value* id = item.as_object().if_contains("id"))
            ids.insert(boost::json::serialize(*id));
        for (const auto& [key, member] : item.as_object())
            collectIds(member, ids);
    }
}

} // namespace

// The anchor day is listed too because loadSeed checks each top-level name here before it takes
// the day out.
const std::set<std::string>& seedCollections() {
    static const std::set<std::string> collections{
        std::string(kAnchor),
        "accounts",
        "account_users",
        "activity",
        "assistant",
        "bmi",
        "calendar_events",
        "emergency_cards",
        "care_team",
        "family",
        "family_conditions",
        "family_links",
        "history_summary",
        "home_basics",
        "home_layouts",
        "home_onboarding",
        "home_preferences",
        "immunity",
        "moods",
        "notifications",
        "persons",
        "platform",
        "preference_countries",
        "preference_languages",
        "record",
        "shares",
        "sleep",
        "symptom_codes",
        "transparency_bank_transfer",
        "transparency_cost_categories",
        "transparency_me",
        "transparency_options",
        "transparency_organizations",
        "transparency_overview",
        "vitals",
    };
    return collections;
}

Seed loadSeed(const QString& seedDir, const QStringList& files, const QDate& day) {
    Reader reader(seedDir);
    std::vector<std::pair<QString, object>> read;
    Seed seed;
    for (const QString& name : files) {
        object contents = reader.read(name);
        for (const auto& [collection, member] : contents) {
            if (!seedCollections().contains(std::string(collection)))
                reader.fail(QStringLiteral("unknown collection \"%1\"")
                                .arg(QString::fromStdString(std::string(collection))));
            for (const auto& [other, earlier] : read) {
                if (const value* before = earlier.if_contains(collection)) {
                    if (const std::optional<QString> repeat = repeated(
                            *before, member, QString::fromStdString(std::string(collection))))
                        reader.fail(QStringLiteral("repeats %1 of %2").arg(*repeat, other));
                }
            }
            if (collection == "record")
                checkRecord(member, reader);
        }
        // Once read, the day is taken out, so it is neither moved nor compared with other files.
        // Where several files name one, the last in the list counts.
        if (const value* anchor = contents.if_contains(kAnchor)) {
            seed.anchorDay = anchor->is_string()
                                 ? QDate::fromString(fromJson(anchor->as_string()), Qt::ISODate)
                                 : QDate();
            if (!seed.anchorDay.isValid())
                reader.fail(QStringLiteral("anchor_day: not a day (YYYY-MM-DD)"));
            contents.erase(kAnchor);
        }
        read.emplace_back(name, std::move(contents));
    }
    if (!seed.anchorDay.isValid())
        throw SeedError("seed " + seedDir.toStdString() + ": no file names the anchor_day");
    // Negative when the requested day lies before the anchor: from 2026-12-14 to 2026-12-10 is -4,
    // so dates go back four days.
    const qint64 days = seed.anchorDay.daysTo(day);
    object root;
    // Dates move before the merge, while it is still known which listed file each text came
    // through, so that an error can name it.
    for (auto& [name, contents] : read) {
        value moving = std::move(contents);
        try {
            moveDates(moving, days);
        } catch (const DateError& error) {
            throw SeedError(QStringLiteral("seed %1: %2")
                                .arg(QDir(seedDir).filePath(name), QString::fromUtf8(error.what()))
                                .toStdString());
        }
        for (auto& [collection, member] : moving.as_object())
            merge(root[collection], std::move(member));
    }
    for (const auto& [collection, member] : root)
        collectIds(member, seed.ids);
    seed.fingerprint = reader.fingerprint();
    seed.store = JsonStore(std::move(root));
    return seed;
}

} // namespace zivazivu::standin
