/*
 * Folds the message and each first name the same way, cuts the message into words and compares
 * them. A person is returned only when exactly one matches and the current person does not.
 */
#include "ai/chat/person_mention.h"

#include <QStringList>

namespace zivazivu {
namespace {

constexpr char16_t kFrom[] = u"ăâîșşțţáéíóúàèìòùäëïöü";
constexpr char16_t kTo[] = u"aaissttaeiouaeiouaeiou";
// The tables pair up by position, so a letter added to one needs its partner at the same place in
// the other.
static_assert(std::size(kFrom) == std::size(kTo));

// Runs of a to z; everything else separates.
QStringList wordsOf(const QString& folded) {
    QStringList words;
    QString word;
    for (const QChar c : folded) {
        if (c >= u'a' && c <= u'z') {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

bool names(const QStringList& words, const QString& first) {
    // Very short names would match ordinary words: "al" would be found in "ale".
    if (first.size() < 3)
        return false;
    const bool endsInA = first.endsWith(u'a');
    const QString stem = first.left(first.size() - 1);
    for (const QString& word : words) {
        // Allows an ending of up to three letters: "radu" matches "radului", three longer, but not
        // "radulescu", five longer.
        if (word.startsWith(first) && word.size() - first.size() <= 3)
            return true;
        // Covers names whose final a changes: "ana" has the stem "an" and so matches "anei", which
        // does not start with "ana".
        if (endsInA && (word == stem + QStringLiteral("ei") || word == stem + QStringLiteral("ii")))
            return true;
    }
    return false;
}

} // namespace

QString foldForMention(const QString& text) {
    QString folded = text.toLower();
    for (QChar& c : folded) {
        // Stops one short of the array's size to leave out the terminating null.
        for (std::size_t i = 0; i + 1 < std::size(kFrom); ++i) {
            if (c.unicode() == kFrom[i]) {
                c = QChar(kTo[i]);
                break;
            }
        }
    }
    return folded;
}

std::optional<PatientProfile> mentionedPerson(const QString& text,
                                              const QList<PatientProfile>& people,
                                              std::optional<qint64> currentId) {
    const QStringList words = wordsOf(foldForMention(text));
    if (words.isEmpty())
        return std::nullopt;
    QList<PatientProfile> named;
    for (const PatientProfile& person : people) {
        if (names(words, foldForMention(person.firstName())))
            named.append(person);
    }
    for (const PatientProfile& person : named) {
        if (currentId && person.id == *currentId)
            return std::nullopt;
    }
    // Two people sharing a first name both match, which makes the size 2 and the answer none.
    if (named.size() != 1)
        return std::nullopt;
    return named.front();
}

} // namespace zivazivu
