// The typefaces embedded in the application: Inter for text, Lucide and
// Material Icons for symbols.
#pragma once

namespace zivazivu {

// Registers the embedded fonts with the font database and makes Inter the
// application's default family. Safe to call more than once.
void loadBundledFonts();

} // namespace zivazivu
