// Keeps secrets out of texts that are shown, logged or kept: identity
// tokens, bearer headers, the values of secret query parameters and the
// codes of a device login and of a person invite in their paths.
#pragma once

#include <QString>

namespace zivazivu {

QString withoutSecrets(QString text);

} // namespace zivazivu
