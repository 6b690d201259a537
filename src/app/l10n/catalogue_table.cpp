/*
 * Loads a language's messages from a JSON resource, keeps the parsed table in a process-wide
 * cache, and builds texts from it by message index. A message is a plain text, a list of pieces,
 * or a set of plural forms, each form again a list of pieces. Messages left null are marked as
 * borrowed and answered by the fallback table at the same index, so the data of both languages
 * must list messages in the same order. Tables are not changed once built, which lets callers
 * share them without the cache's lock.
 */
#include "l10n/catalogue_table.h"

#include "l10n/locale_codes.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include <algorithm>
#include <stdexcept>

namespace zivazivu {
namespace {

// The position here is the index into `Message::forms` and `WrittenForms::present`, which other
// code addresses by `PluralForm` value, so the order must match that enum.
const char* const formNames[pluralFormCount] = {"zero", "one", "two", "few", "many", "other"};

QByteArray readResource(const QString& languageCode) {
    QFile file(QStringLiteral(":/zivazivu/l10n/catalogue/%1.json").arg(languageCode));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("message catalogue: no data for language " +
                                 languageCode.toStdString());
    return file.readAll();
}

bool isIsolateStart(QChar c) {
    return c >= u'\u2066' && c <= u'\u2068';
}

bool isDirectionControl(QChar c) {
    return (c >= u'\u202a' && c <= u'\u202e') || (c >= u'\u2066' && c <= u'\u2069');
}

// An argument that steers the direction of text (a name pasted with an
// override, say) would reorder the message around it: it goes in as an
// isolate of its own, balanced so that nothing it opens reaches past it and
// no stray pop closes the isolate early. Any other argument goes in as it is.
QString isolated(const QString& argument) {
    // Wraps the argument in U+2068 and U+2069. For example, U+2067 followed by "x" leaves one
    // isolate open, so two U+2069 are added: one for it and one for the wrapper.
    if (std::none_of(argument.begin(), argument.end(), isDirectionControl))
        return argument;
    QString result(u'\u2068');
    int open = 0;
    for (const QChar c : argument) {
        // With nothing open inside the argument, this pop would close the wrapper itself, so it is
        // dropped.
        if (c == u'\u2069' && open == 0)
            continue;
        if (c == u'\u2069')
            --open;
        else if (isIsolateStart(c))
            ++open;
        result += c;
    }
    result += QString(open + 1, u'\u2069');
    return result;
}

} // namespace

// Looks in the cache first, then reads the resource, whose "language" field decides the rest: the
// same code means the data has texts of its own, another code names the table to share. An
// exception leaves the cache without an entry, so the next call tries again.
std::shared_ptr<const CatalogueTable> CatalogueTable::forLanguage(const QString& languageCode) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const CatalogueTable>> tables;
    QMutexLocker lock(&mutex);
    if (auto found = tables.constFind(languageCode); found != tables.cend())
        return *found;
    const QByteArray data = readResource(languageCode);
    const QString language = QJsonDocument::fromJson(data).object().value(u"language").toString();
    std::shared_ptr<const CatalogueTable> table;
    if (language == languageCode) {
        // Groups a language has not written yet read the fallback's texts.
        std::shared_ptr<const CatalogueTable> fallback;
        if (languageCode != fallbackLanguageCode) {
            // The mutex is not recursive and the nested call takes it too, so holding it here
            // would deadlock.
            lock.unlock();
            fallback = forLanguage(fallbackLanguageCode);
            lock.relock();
        }
        table = fromData(data, language, std::move(fallback));
    } else {
        // A language without texts of its own reads its fallback's texts, and
        // chooses their plural forms by the fallback's rules that they follow.
        lock.unlock();
        table = forLanguage(language);
        lock.relock();
    }
    // A shared table is stored under the requested code as well, so the next call needs no
    // resource read. Another thread may have filled this entry while the lock was released; the
    // insert replaces it, and earlier holders keep their table through the shared pointer.
    tables.insert(languageCode, table);
    return table;
}

std::shared_ptr<const CatalogueTable>
CatalogueTable::fromData(const QByteArray& data, const QString& pluralLanguage,
                         std::shared_ptr<const CatalogueTable> fallback) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.object().value(u"messages").isArray())
        throw std::runtime_error("message catalogue: unreadable data");
    auto table = std::make_shared<CatalogueTable>();
    table->m_pluralLanguage = pluralLanguage;
    const QJsonArray messages = document.object().value(u"messages").toArray();
    table->m_messages.reserve(messages.size());
    // Each entry adds exactly one message, null ones included, because a message's index is its
    // position in this array.
    for (const QJsonValue& message : messages) {
        if (message.isNull() && !fallback)
            throw std::runtime_error("message catalogue: a message without text or fallback");
        if (message.isNull()) {
            table->m_messages.emplace_back().borrowed = true;
            continue;
        }
        table->m_messages.push_back(readMessage(message));
    }
    // Moved only after the loop, which still tests `fallback` for each null message.
    table->m_fallback = std::move(fallback);
    return table;
}

// The JSON type selects the kind: a string is a fixed text, an array is pieces with arguments, and
// anything else is read as an object of plural forms. Forms the object lacks stay empty and are
// not marked in `written`, which the plural choice receives.
CatalogueTable::Message CatalogueTable::readMessage(const QJsonValue& value) {
    Message message;
    if (value.isString()) {
        message.text = value.toString();
    } else if (value.isArray()) {
        message.pieces = readPieces(value);
    } else {
        const QJsonObject forms = value.toObject();
        for (std::size_t i = 0; i < pluralFormCount; ++i) {
            const QJsonValue form = forms.value(QLatin1String(formNames[i]));
            if (form.isUndefined())
                continue;
            message.forms[i] = readPieces(form);
            message.written.present[i] = true;
        }
        const auto showsCount = [](const std::optional<Pieces>& form) {
            return form && std::any_of(form->begin(), form->end(),
                                       [](const Piece& piece) { return piece.argument == 0; });
        };
        // Argument 0 is the count. The flag is true when the "one" form shows the count, or when
        // no form does. With "one" as "a file" and "other" as the count plus " files" it is false;
        // with "one" as the count plus " file" it is true.
        if (message.written.present[static_cast<std::size_t>(PluralForm::One)])
            message.written.oneServesItsCategory =
                showsCount(message.forms[static_cast<std::size_t>(PluralForm::One)]) ||
                std::none_of(message.forms.begin(), message.forms.end(), showsCount);
    }
    return message;
}

// A string becomes a literal and a number becomes an argument place, so ["Hi ", 0, "!"] gives
// three pieces, the middle one standing for argument 0.
CatalogueTable::Pieces CatalogueTable::readPieces(const QJsonValue& value) {
    Pieces pieces;
    for (const QJsonValue& piece : value.toArray()) {
        if (piece.isString())
            pieces.push_back({piece.toString(), -1});
        else
            pieces.push_back({QString(), piece.toInt()});
    }
    return pieces;
}

// Places index `arguments` unchecked, so the caller must pass at least as many as the message
// refers to. Literals go in untouched; only arguments are isolated.
QString CatalogueTable::join(const Pieces& pieces, std::span<const QString> arguments) {
    QString result;
    for (const Piece& piece : pieces)
        result += piece.argument < 0
                      ? piece.literal
                      : isolated(arguments[static_cast<std::size_t>(piece.argument)]);
    return result;
}

QString CatalogueTable::text(int index) const {
    // A negative index turns into a huge one in the cast, so `at` throws std::out_of_range for it
    // as for one past the end.
    const Message& message = m_messages.at(static_cast<std::size_t>(index));
    return message.borrowed ? m_fallback->text(index) : message.text;
}

QString CatalogueTable::compose(int index, std::initializer_list<QString> arguments) const {
    const Message& message = m_messages.at(static_cast<std::size_t>(index));
    return message.borrowed ? m_fallback->compose(index, arguments)
                            : join(message.pieces, {arguments.begin(), arguments.size()});
}

QString CatalogueTable::plural(int index, int count,
                               std::initializer_list<QString> arguments) const {
    return pluralOf(index, count, arguments);
}

QString CatalogueTable::plural(int index, double count,
                               std::initializer_list<QString> arguments) const {
    return pluralOf(index, count, arguments);
}

// Holds the shared body of both `plural` overloads and keeps the count's type, so a whole number
// reaches the plural choice as int and a fraction as double.
template <typename Count>
QString CatalogueTable::pluralOf(int index, Count count,
                                 std::initializer_list<QString> arguments) const {
    const Message& message = m_messages.at(static_cast<std::size_t>(index));
    if (message.borrowed)
        return m_fallback->plural(index, count, arguments);
    const PluralForm form = choosePluralForm(m_pluralLanguage, count, message.written);
    // The count takes place 0 and shifts the caller's arguments up by one: count 3 with {"Ana"}
    // and pieces [1, " has ", 0, " files"] gives "Ana has 3 files". A double is written with six
    // significant digits, so 1234567.0 would read "1.23457e+06".
    std::vector<QString> all{QString::number(count)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The form is dereferenced without a check, so the choice must return one that `written` marks
    // as present.
    return join(*message.forms[static_cast<std::size_t>(form)], all);
}

} // namespace zivazivu
