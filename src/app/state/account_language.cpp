/*
 * Creates the shared emitter on first use and never deletes it.
 */
#include "state/account_language.h"

namespace zivazivu {

AccountLanguage& AccountLanguage::instance() {
    static AccountLanguage* language = new AccountLanguage;
    return *language;
}

} // namespace zivazivu

#include "moc_account_language.cpp"
