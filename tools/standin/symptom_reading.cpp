/*
 * Gives a symptom written in Romanian a code by looking for known word stems in its name. Name and
 * note are first folded to plain lower-case letters, so the stems and phrases here must be written
 * that way too. codedReading picks the code from the name alone, takes its label from the store's
 * "symptom_codes", and lets attributesOf read duration and time of day from name and note
 * together. It gives JSON null when nothing fits.
 */
#include "standin/symptom_reading.h"

#include "standin/json_io.h"
#include "standin/person_scope.h"

#include <QRegularExpression>

namespace zivazivu::standin {
namespace {

using boost::json::object;
using boost::json::value;

// Lower case, Romanian letters without diacritics, single blanks.
QString folded(const QString& text) {
    // Lower case comes first because only small letters are replaced below. Both the comma and the
    // cedilla forms of s and t are covered, as texts use either: "Ameţeală" becomes "ameteala",
    // which holds the stem "ametea".
    QString out = text.toLower();
    out.replace(u'ă', u'a').replace(u'â', u'a').replace(u'î', u'i');
    out.replace(u'ș', u's').replace(u'ş', u's').replace(u'ț', u't').replace(u'ţ', u't');
    return out.simplified();
}

struct Stem {
    const char* stem;
    const char* code;
};

// Kept to the codes of the seed's vocabulary.
constexpr Stem kStems[] = {
    {"tus", "R05"},    {"febr", "R50.9"},    {"cap", "R51"},    {"migren", "R51"},
    {"obos", "R53"},   {"stranut", "R06.7"}, {"great", "R11"},  {"abdom", "R10.4"},
    {"burt", "R10.4"}, {"spate", "M54.5"},   {"lomb", "M54.5"}, {"ametea", "R42"},
    {"gat", "J02.9"},  {"respira", "R06.2"},
};

// Expects folded text. What is not found is left out, so the result may be an empty object.
object attributesOf(const QString& text) {
    object attributes;
    // Only the first match counts, and only plural units after "de" and digits: "de 3 zile" gives
    // 3 and "days", while "de o zi" gives nothing.
    static const QRegularExpression duration(
        QStringLiteral("de (\\d+) (minute|ore|zile|saptamani|luni)"));
    const QRegularExpressionMatch match = duration.match(text);
    if (match.hasMatch()) {
        static const QHash<QString, const char*> units{{QStringLiteral("minute"), "minutes"},
                                                       {QStringLiteral("ore"), "hours"},
                                                       {QStringLiteral("zile"), "days"},
                                                       {QStringLiteral("saptamani"), "weeks"},
                                                       {QStringLiteral("luni"), "months"}};
        attributes["duration_value"] = match.captured(1).toInt();
        attributes["duration_unit"] = units.value(match.captured(2));
    }
    static const std::pair<const char*, const char*> patterns[] = {{"diminea", "morning"},
                                                                   {"seara", "evening"},
                                                                   {"noapte", "night"},
                                                                   {"dupa masa", "postprandial"},
                                                                   {"la efort", "on_exertion"}};
    // The list's order decides, not the text's: "noaptea si dimineata" gives "morning".
    for (const auto& [phrase, pattern] : patterns)
        if (text.contains(QLatin1String(phrase))) {
            attributes["temporal_pattern"] = pattern;
            break;
        }
    return attributes;
}

} // namespace

value codedReading(JsonStore& store, const QString& name, const QString& note) {
    const QString folded_name = folded(name);
    const value* catalogue = store.find("symptom_codes");
    if (!catalogue)
        return nullptr;
    for (const Stem& stem : kStems) {
        if (!folded_name.contains(QLatin1String(stem.stem)))
            continue;
        // A stem whose code is not in the catalogue is passed over, and the search goes on with
        // the next stem.
        for (const value& option : catalogue->as_array()) {
            if (option.at("code").as_string() != stem.code)
                continue;
            const value label = option.at("label");
            // The id is drawn only once a code is found, so a symptom without one uses up no id.
            // The confidence is a fixed figure, not a measure of the match. For the name "Tuse"
            // and the note "de 3 zile, seara" the code is R05, with a duration of 3 days and the
            // pattern "evening".
            return object{{"id", nextId(store)},
                          {"label", label},
                          {"source", "auto"},
                          {"confidence", 0.82},
                          {"model_id", "sym-norm-2"},
                          {"codes",
                           {{{"code", stem.code},
                             {"label", label},
                             {"is_primary", true},
                             {"confidence", 0.82},
                             {"attributes", attributesOf(folded(name + u' ' + note))}}}}};
        }
    }
    return nullptr;
}

} // namespace zivazivu::standin
