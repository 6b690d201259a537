// A JSON text laid out again with two-space indentation, token by token:
// keys, strings and number texts are copied as they were sent.
#pragma once

#include <QByteArray>

namespace zivazivu {

// The text must be valid JSON (the caller parsed it already).
QByteArray indentJson(const QByteArray& text);

} // namespace zivazivu
