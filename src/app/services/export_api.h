// The International Patient Summary of the active person, as the app server
// builds it ("/export/ips").
#pragma once

#include <boost/json.hpp>

#include <QByteArray>
#include <QCoroTask>
#include <QString>

namespace zivazivu {

struct IpsDocument {
    // The answer's bytes as sent: the saved JSON is written from these, so
    // that number texts and key order survive untouched.
    QByteArray text;
    boost::json::object bundle;
};

class ExportApi {
public:
    ExportApi() = delete;

    // The "lang" parameter only when a language is given. An answer that is
    // not a JSON object fails with TypeFailure.
    static QCoro::Task<IpsDocument> ips(QString language = {});
};

} // namespace zivazivu
