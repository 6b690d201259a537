// TERM and INT end the program as quitting from its menu does: the event
// loop ends and everything is torn down in order, so that what the program
// keeps is written and the script that started it can stop it.
#pragma once

class QCoreApplication;

namespace zivazivu::host {

// From now on the first TERM or INT quits `app`'s event loop.
void quitOnTermination(QCoreApplication& app);

} // namespace zivazivu::host
