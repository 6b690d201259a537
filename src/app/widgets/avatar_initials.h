// The initials an avatar shows for a name, and the insets of its photo ring.
#pragma once

#include <QString>

namespace zivazivu {

// The first letter of the first word and, when the last word is all letters,
// its first grapheme; upper-cased. "·" when there is nothing to show.
QString avatarInitials(const QString& name);

struct RingInsets {
    double outer;
    double inner;
};
RingInsets avatarRingInsets(double size, bool ringShown);

} // namespace zivazivu
