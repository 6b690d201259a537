/*
 * Keeps the texts, locale tag and formats that QML reads in step with the current locale. Each
 * change reloads all three and then emits `changed`, so bindings that re-evaluate find the new
 * values.
 */
#include "l10n/l10n.h"

#include "l10n/current_locale.h"
#include "l10n/l10n_format.h"
#include "l10n/l10n_texts.h"
#include "l10n/locale_codes.h"
#include "l10n/t.h"

namespace zivazivu {

L10n::L10n(QObject* parent)
    : QObject(parent)
    , m_format(new L10nFormat(this)) {
    // `load` sets the tag on `m_format`, so that object has to exist by now.
    load();
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, [this] {
        load();
        emit changed();
    });
}

std::shared_ptr<const AppLocalizations> L10n::catalogue() const {
    return m_texts->catalogue();
}

void L10n::load() {
    const QLocale locale = CurrentLocale::get();
    const QLocale resolved =
        m_delegate.isSupported(locale) ? locale : QLocale(fallbackLanguageCode);
    // Bindings still hold the old texts until they re-evaluate on `changed`.
    if (m_texts != nullptr)
        m_texts->deleteLater();
    m_texts = new L10nTexts(m_delegate.load(resolved), this);
    m_localeTag = appLocaleTag();
    // The format object stays the same and only its tag changes.
    m_format->setTag(m_localeTag);
}

} // namespace zivazivu

#include "moc_l10n.cpp"
