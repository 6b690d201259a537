/*
 * Holds the fixed palette of profile colours and shares it out among people. assignProfileColors
 * works in two passes: known chosen keys and primary profiles come first, then the others get what
 * is still unused, in palette order.
 */
#include "state/profile_colors.h"

#include <QSet>

namespace zivazivu {
namespace {

ProfileColor entry(const char* key, std::initializer_list<const char*> colors) {
    ProfileColor color{QString::fromLatin1(key), {}};
    for (const char* hex : colors)
        color.colors.append(QColor(QString::fromLatin1(hex)));
    return color;
}

const ProfileColor& brand() {
    return profilePalette().first();
}

} // namespace

QVariantList colorList(const QList<QColor>& colors) {
    QVariantList out;
    for (const QColor& color : colors)
        out.append(color);
    return out;
}

QList<QColor> ProfileColor::soft() const {
    QList<QColor> out;
    for (const QColor& color : colors) {
        // Moves a channel 35% of the way to 255: 100 becomes 100 + 155 * 0.35 = 154.25, rounded to
        // 154.
        const auto toWhite = [](int channel) { return qRound(channel + (255 - channel) * 0.35); };
        out.append(QColor(toWhite(color.red()), toWhite(color.green()), toWhite(color.blue()),
                          color.alpha()));
    }
    return out;
}

const QList<ProfileColor>& profilePalette() {
    // "brand" has to stay first: brand() takes the first entry, and the automatic choice starts
    // after it. People's stored colours are matched against these keys, so renaming one turns
    // their choice into an automatic colour.
    static const QList<ProfileColor> palette{
        entry("brand", {"#22B8E8", "#2563EB", "#7C3AED"}),
        entry("green", {"#34D399", "#059669"}),
        entry("orange", {"#FDBA74", "#EA580C"}),
        entry("rose", {"#FB7185", "#E11D48"}),
        entry("violet", {"#C084FC", "#7C3AED"}),
        entry("cyan", {"#67E8F9", "#0891B2"}),
        entry("amber", {"#FCD34D", "#D97706"}),
        entry("pink", {"#F9A8D4", "#DB2777"}),
        entry("teal", {"#5EEAD4", "#0D9488"}),
        entry("indigo", {"#A5B4FC", "#4F46E5"}),
        entry("lime", {"#BEF264", "#65A30D"}),
        entry("sky", {"#7DD3FC", "#0284C7"}),
    };
    return palette;
}

std::optional<ProfileColor> profileColorByKey(const std::optional<QString>& key) {
    if (!key)
        return std::nullopt;
    for (const ProfileColor& color : profilePalette()) {
        if (color.key == *key)
            return color;
    }
    return std::nullopt;
}

QHash<qint64, ProfileColor> assignProfileColors(const QList<PatientProfile>& people) {
    const QList<ProfileColor>& palette = profilePalette();
    QHash<qint64, ProfileColor> assigned;
    QSet<QString> used;
    // Points into the caller's list, which stays unchanged during the call.
    QList<const PatientProfile*> rest;
    for (const PatientProfile& person : people) {
        // An unknown key counts as no choice.
        std::optional<ProfileColor> color = profileColorByKey(person.color);
        if (!color && person.isPrimary)
            color = brand();
        if (!color) {
            rest.append(&person);
            continue;
        }
        // Chosen colours need not be unique: two people with "green" both keep it, and it is only
        // barred from the automatic choice.
        used.insert(color->key);
        assigned.insert(person.id, *color);
    }
    const qsizetype poolSize = palette.size() - 1;
    int fallbacks = 0;
    for (const PatientProfile* person : rest) {
        // An id listed twice keeps the colour it got first in this pass, or the one from the pass
        // above.
        if (assigned.contains(person->id))
            continue;
        std::optional<ProfileColor> color;
        for (qsizetype i = 1; i < palette.size() && !color; ++i) {
            if (!used.contains(palette.at(i).key))
                color = palette.at(i);
        }
        // Once all 11 entries after the brand are used, they repeat in order: the first person
        // left over gets entry 1, the eleventh entry 11 and the twelfth entry 1 again.
        if (!color)
            color = palette.at(1 + fallbacks++ % poolSize);
        used.insert(color->key);
        assigned.insert(person->id, *color);
    }
    return assigned;
}

} // namespace zivazivu
