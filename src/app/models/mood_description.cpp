/*
 * Turns a mood note into a label, dimension and intensity, and joins them into one line.
 * describeMood picks the values out of the tags, and line leaves out the dimension or intensity
 * when none was found.
 */
#include "models/mood_description.h"

#include "l10n/t.h"

namespace zivazivu {

namespace {

std::optional<QString> dimensionLabel(const QString& key) {
    const auto t = T();
    if (key == u"emotional")
        return t->wcEmotional();
    if (key == u"psihic")
        return t->wcPsihic();
    if (key == u"fizic")
        return t->wcFizic();
    return std::nullopt;
}

} // namespace

QString MoodDescription::line() const {
    QStringList parts{label};
    if (dimension)
        parts << dimension->toLower();
    if (intensity)
        parts << QStringLiteral("%1/5").arg(*intensity);
    return parts.join(QStringLiteral(" · "));
}

MoodDescription describeMood(const MoodEntry& note) {
    MoodDescription description;
    description.label = note.mood;
    if (!description.label.isEmpty())
        description.label[0] = description.label[0].toUpper();
    // Later tags override earlier ones: "int:2" then "int:4" gives 4, and a following "int:9" is
    // ignored, so 4 stays. An unknown "dim:" tag instead clears a dimension already found, since
    // dimensionLabel returns none.
    for (const QString& tag : note.tags) {
        if (tag.startsWith(u"dim:"))
            description.dimension = dimensionLabel(tag.mid(4));
        else if (tag.startsWith(u"int:")) {
            bool ok = false;
            const int value = tag.mid(4).toInt(&ok);
            if (ok && value >= 1 && value <= 5)
                description.intensity = value;
        }
    }
    return description;
}

} // namespace zivazivu
