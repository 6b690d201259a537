/*
 * Derives columns and card widths from the given width alone.
 */
#include "widgets/layout_rules.h"

namespace zivazivu {

int folderGridColumns(double width) {
    return width >= 900 ? 3 : width >= 560 ? 2 : 1;
}

double folderCardWidth(double width) {
    const int columns = folderGridColumns(width);
    // Three columns have two gaps: 932 px gives (932 - 32) / 3 = 300.
    return (width - (columns - 1) * 16) / columns;
}

bool healthColumnsSideBySide(double width) {
    return width >= 900;
}

} // namespace zivazivu

#include "moc_layout_rules.cpp"
