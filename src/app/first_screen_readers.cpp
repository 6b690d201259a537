#include "first_screen_readers.h"

#include "core/preferences_store.h"
#include "l10n/catalogue_table.h"
#include "l10n/locale_codes.h"
#include "state/preferences_service.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QThreadPool>

namespace zivazivu {

void prepareFirstScreenReaders(QObject& owner) {
    auto* const readers = new QThreadPool(&owner);
    // The plug-ins' list and a loaded plug-in serve every thread; the logo
    // is the login page's and the splash's picture.
    readers->start([] {
        QImageReader::supportedImageFormats();
        QImageReader logo(QStringLiteral(":/Zivazivu/Widgets/assets/images/zivazivu_logo.svg"));
        logo.canRead();
    });
    // The saved language's texts, read once for every thread: the root's
    // locale asks for them first. A store that cannot be read is the start's
    // failure to report, not this one's.
    if (PreferencesStore::isInstalled()) {
        try {
            const QString language =
                supportedLanguageOrFallback(PreferencesService().savedLanguage());
            readers->start([language] { CatalogueTable::forLanguage(language); });
        } catch (...) {
        }
    }
    // Font engines are kept per thread, but the fallback families each one
    // is matched with through fontconfig are kept for the whole process.
    readers->start([] {
        for (const QFont::Weight weight :
             {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
            QFont font(QStringLiteral("Inter"));
            font.setWeight(weight);
            QFontMetricsF(font).horizontalAdvance(QStringLiteral("Aa"));
        }
    });
}

} // namespace zivazivu
