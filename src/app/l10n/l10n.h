// The QML scope of the texts: `L10n.t.<key>` reads the catalogue of the
// current locale, and every binding on it follows a change of locale.
#pragma once

#include "l10n/app_localizations_delegate.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

namespace zivazivu {

class L10nFormat;
class L10nTexts;

class L10n : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(zivazivu::L10nTexts* t READ t NOTIFY changed)
    Q_PROPERTY(QString localeTag READ localeTag NOTIFY changed)
    Q_PROPERTY(zivazivu::L10nFormat* format READ format NOTIFY changed)
    Q_MOC_INCLUDE("l10n/l10n_format.h")
    Q_MOC_INCLUDE("l10n/l10n_texts.h")

public:
    explicit L10n(QObject* parent = nullptr);

    L10nTexts* t() const { return m_texts; }
    QString localeTag() const { return m_localeTag; }
    L10nFormat* format() const { return m_format; }
    std::shared_ptr<const AppLocalizations> catalogue() const;

signals:
    void changed();

private:
    void load();

    AppLocalizationsDelegate m_delegate;
    L10nTexts* m_texts = nullptr;
    L10nFormat* m_format = nullptr;
    QString m_localeTag;
};

} // namespace zivazivu
