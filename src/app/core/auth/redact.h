// Keeps secrets out of texts that are shown, logged or kept: identity
// tokens, bearer headers, the values of secret query parameters and the
// device login's code in its path.
#pragma once

#include <QString>

namespace zivazivu {

QString withoutSecrets(QString text);

} // namespace zivazivu
