// What a person reads of a failed request: the catalogue's sentence for its
// kind (no answer in time, no connection, refused, a text too long to keep
// with the most the server keeps, a server error with its status, an answer
// that cannot be read), in the interface's language. The transport's English
// text stays in the log (errorText).
#pragma once

#include "core/network/length_refusal.h"
#include "l10n/app_localizations.h"

#include <QString>

#include <exception>
#include <initializer_list>
#include <optional>

namespace zivazivu {

// A failure that is no request's keeps its own text.
QString failureMessage(std::exception_ptr failure);
// The same in the language of texts.
QString failureMessage(const AppLocalizations& texts, std::exception_ptr failure);

// The server's refusal of a text too long to keep, from either client.
std::optional<LengthRefusal> lengthRefusalOf(std::exception_ptr failure);

// What a form says of a save that failed: a text the server refused as too
// long at the field it named, any other failure as the form's own message
// (`otherwise`) at the form, where `field` is empty.
struct SaveFailure {
    QString field;
    QString text;

    // The text under the field `key` of a form that shows the fields `apart`
    // each with its own message; a refused field it does not show is said at
    // the form (`key` empty).
    QString at(QStringView key, std::initializer_list<QStringView> apart) const;
};
SaveFailure saveFailure(std::exception_ptr failure, const QString& otherwise);

} // namespace zivazivu
