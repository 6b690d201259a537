// The requests that change what a server keeps, counted while they run, so
// that the window can wait for them before it closes.
#pragma once

#include <QObject>

namespace zivazivu {

class PendingWrites : public QObject {
    Q_OBJECT
public:
    static PendingWrites& instance();

    int count() const { return m_count; }

    // Counts one write for as long as it lives.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // Whether a request of this method changes what the server keeps.
    static bool writes(const QByteArray& method);

Q_SIGNALS:
    void countChanged();

private:
    PendingWrites() = default;
    void add(int by);

    int m_count = 0;
};

} // namespace zivazivu
