// The application's language for the length of a test, given back at its end
// even when an assertion leaves early.
#pragma once

#include "l10n/current_locale.h"

#include <QLocale>

namespace zivazivu::testing {

class ScopedLocale {
public:
    ScopedLocale()
        : m_saved(CurrentLocale::get()) {}
    ~ScopedLocale() { CurrentLocale::set(m_saved); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    void set(const char* language) { CurrentLocale::set(QLocale(QString::fromLatin1(language))); }

private:
    QLocale m_saved;
};

} // namespace zivazivu::testing
