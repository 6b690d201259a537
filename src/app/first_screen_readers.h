// Readers the first screen needs, made ready on a pool thread while the GUI
// thread loads the interface: the list of picture formats and the vector
// picture plug-in (the logo), and the fallback fonts of the bundled family.
// Each is shared between threads once made.
#pragma once

namespace zivazivu {

void prepareFirstScreenReaders();

} // namespace zivazivu
