// The process-wide current locale: the one the locale state last published
// (Romanian, Romania until then). Texts and formats follow it.
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

namespace zivazivu {

class CurrentLocale : public QObject {
    Q_OBJECT

public:
    static CurrentLocale& instance();

    static QLocale get();
    static void set(const QLocale& locale);
    // The codes as chosen, kept verbatim: QLocale always carries a country
    // and maps codes it does not know to C, which formatting must not see.
    static void set(const QString& languageCode, const QString& countryCode);

    static QString languageCode();
    // Empty when the locale names no country.
    static QString countryCode();

signals:
    void changed();

private:
    CurrentLocale() = default;
    void update(const QString& languageCode, const QString& countryCode);

    QString m_languageCode = QStringLiteral("ro");
    QString m_countryCode = QStringLiteral("RO");
};

} // namespace zivazivu
