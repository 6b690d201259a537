// The consent part of the platform: the patient records the user manages
// with every grant on them, revoking one grant and one grant's access log.
// Each operation opens its own platform client with the identity token read
// at its start and closes it when it ends.
#pragma once

#include "zivazivu_sdk/src/models.h"

#include <QCoroTask>
#include <QString>

#include <stdexcept>
#include <vector>

namespace zivazivu {

struct ConnectionRecord {
    sdk::MyPatient patient;
    std::vector<sdk::GrantInfo> grants; // in the server's order

    // This application's own grants ("granted_by" = "creator").
    std::vector<sdk::GrantInfo> own() const;
    // Every other grant, those without "granted_by" included.
    std::vector<sdk::GrantInfo> others() const;
};

// No identity token: nobody is signed in.
class NotSignedIn : public std::logic_error {
public:
    NotSignedIn()
        : std::logic_error("not signed in") {}
};

class ConnectionsApi {
public:
    ConnectionsApi() = delete;

    // One request after another: the patients, then each one's grants with
    // "scopes_text" in the language given.
    static QCoro::Task<std::vector<ConnectionRecord>> load(QString languageCode);
    static QCoro::Task<void> revoke(QString patientId, QString grantId);
    // The first 100 entries; there is no paging.
    static QCoro::Task<std::vector<sdk::AccessEntry>> accessLog(QString patientId, QString grantId);
};

} // namespace zivazivu
