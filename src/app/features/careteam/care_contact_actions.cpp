/*
 * Turns a contact's phone, email or place into an address and hands it to UrlLauncher. Each action
 * first checks that there is something to open and answers false without launching when there is
 * not; otherwise the launcher's answer is passed on.
 */
#include "features/careteam/care_contact_actions.h"

#include "core/url_launcher.h"
#include "features/appointments/maps_uri.h"

#include <QStringList>

namespace zivazivu {

namespace {

bool hasDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QUrl telUri(const QString& phone) {
    QString kept;
    for (QChar c : phone) {
        if ((c >= u'0' && c <= u'9') || c == u'+')
            kept.append(c);
    }
    return QUrl(QStringLiteral("tel:") + kept);
}

QUrl mailtoUri(const QString& email) {
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(email, "@"), QUrl::StrictMode);
}

bool callContact(const CareContact& contact) {
    // Tested before telUri, which would make a bare "tel:" of "ask inside" and "tel:+" of "+".
    if (!contact.phone || !hasDigit(*contact.phone))
        return false;
    return UrlLauncher::openContact(telUri(*contact.phone));
}

bool emailContact(const CareContact& contact) {
    if (!contact.email || contact.email->isEmpty())
        return false;
    return UrlLauncher::openContact(mailtoUri(*contact.email));
}

QString mapsTextOf(const CareContact& contact) {
    QStringList parts;
    for (const std::optional<QString>& part : {contact.organization, contact.address}) {
        // Trimming serves the blank test only; the part is joined as it was written.
        if (part && !part->trimmed().isEmpty())
            parts.append(*part);
    }
    return parts.join(QStringLiteral(", "));
}

bool openContactInMaps(const CareContact& contact) {
    const QString text = mapsTextOf(contact);
    return !text.isEmpty() && UrlLauncher::open(mapsUriFor(text));
}

} // namespace zivazivu
