// Readers the first screen needs, made ready on a pool thread while the GUI
// thread loads the interface: the list of picture formats and the vector
// picture plug-in (the logo), the saved language's texts, and the fallback
// fonts of the bundled family. Each is shared between threads once made.
#pragma once

class QObject;

namespace zivazivu {

// The readers' threads are waited for as `owner` goes, which must be before
// the application object: a font matched once the application has gone
// ends the process.
void prepareFirstScreenReaders(QObject& owner);

} // namespace zivazivu
