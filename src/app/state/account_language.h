// Tells that the account on the servers has taken the interface's language:
// what the servers word themselves, such as conversation titles, reads in
// it from then on.
#pragma once

#include <QObject>

namespace zivazivu {

class AccountLanguage : public QObject {
    Q_OBJECT
public:
    static AccountLanguage& instance();

    void tellSaved() { Q_EMIT saved(); }

Q_SIGNALS:
    void saved();

private:
    AccountLanguage() = default;
};

} // namespace zivazivu
