// Keeps secrets out of texts that are shown, logged or kept: identity
// tokens, bearer headers and the values of secret query parameters.
#pragma once

#include <QString>

namespace zivazivu {

QString withoutSecrets(QString text);

} // namespace zivazivu
