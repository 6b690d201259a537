// One language's messages as the generated catalogue data holds them, loaded
// once per language and shared by every catalogue object of that language.
#pragma once

#include "l10n/plural_choice.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QJsonValue;

namespace zivazivu {

// An argument as a message inserts it: a whole number in plain decimal (no
// grouping, a minus sign when negative), any other value by its text form.
inline QString argumentText(const QString& text) {
    return text;
}
inline QString argumentText(int number) {
    return QString::number(number);
}
inline QString argumentText(const QVariant& value) {
    return value.toString();
}

class CatalogueTable {
public:
    // The table of a supported language; a language without texts of its own
    // shares the fallback language's table.
    static std::shared_ptr<const CatalogueTable> forLanguage(const QString& languageCode);

    // Reads generated data; plural forms are chosen under `pluralLanguage`'s
    // rules. A message the data leaves null is answered by `fallback`, under
    // the fallback's rules. Throws std::runtime_error on data that does not
    // parse, or a null message without a fallback.
    static std::shared_ptr<const CatalogueTable>
    fromData(const QByteArray& data, const QString& pluralLanguage,
             std::shared_ptr<const CatalogueTable> fallback = nullptr);

    const QString& pluralLanguage() const { return m_pluralLanguage; }
    QString text(int index) const;
    // An argument that holds a direction control goes in as an isolate of its own.
    QString compose(int index, std::initializer_list<QString> arguments) const;
    // The count is the message's first argument; `arguments` follow it.
    QString plural(int index, int count, std::initializer_list<QString> arguments = {}) const;
    // A count that can be a fraction, which its message writes through an
    // argument of its own.
    QString plural(int index, double count, std::initializer_list<QString> arguments = {}) const;

private:
    // A literal, or the place of an argument.
    struct Piece {
        QString literal;
        int argument = -1;
    };
    using Pieces = std::vector<Piece>;
    struct Message {
        QString text;
        Pieces pieces;
        std::array<std::optional<Pieces>, pluralFormCount> forms;
        WrittenForms written;
        bool borrowed = false; // answered by the fallback table
    };

    static Message readMessage(const QJsonValue& value);
    static Pieces readPieces(const QJsonValue& value);
    static QString join(const Pieces& pieces, std::span<const QString> arguments);
    template <typename Count>
    QString pluralOf(int index, Count count, std::initializer_list<QString> arguments) const;

    QString m_pluralLanguage;
    std::vector<Message> m_messages;
    std::shared_ptr<const CatalogueTable> m_fallback;
};

} // namespace zivazivu
