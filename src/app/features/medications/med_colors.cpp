/*
 * Builds the example palette from the two grey getters, so a change to either carries over to it.
 */
#include "features/medications/med_colors.h"

#include "features/medications/med_palette.h"
#include "features/medications/med_views.h"

namespace zivazivu {

QVariantMap MedColors::examplePalette() {
    return paletteView(MedPalette{exampleBox(), exampleBoxLight()});
}

} // namespace zivazivu

#include "moc_med_colors.cpp"
