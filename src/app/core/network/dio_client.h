// The two shared HTTP clients: the app server's and the AI server's, built
// on first use and kept for the life of the process.
#pragma once

#include "core/network/http_client.h"

namespace zivazivu {

class DioClient {
public:
    DioClient() = delete;

    // The app server's client (base address: the deployment setting).
    static HttpClient& instance();
    // The AI server's client.
    static HttpClient& aiInstance();

    // Test seam: the next instance() or aiInstance() builds a new client
    // from the current deployment settings.
    static void reset();
    // Test seam: the time-outs of clients built from now on.
    static void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds send,
                            std::chrono::milliseconds receive);
};

// The assistant's streaming endpoint on the AI server.
namespace NetworkConfig {
QUrl ai();
}

} // namespace zivazivu
