#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Files.h"
#include "server/admin/AdminReply.h"

namespace luminar::server {

/// Tells the server's local time. Several threads call it at once.
using ServerClock = std::function<DateTime()>;

struct BackendOptions {
    Path dataFolder;  ///< Made when missing.
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  ///< 0 takes a free one.
    Path configFile;         ///< Empty for the defaults.
    bool dev = false;        ///< Answers the developer tools' requests.
    /// PEM files. Without them the backend speaks plain HTTP, which it does on loopback only.
    Path tlsCertificateFile;
    Path tlsKeyFile;
    Path shareFolder = ShareFolder();  ///< Holds masters/ and host/.
    ServerClock clock = DateTime::SystemNow;
};

/// Everything the game talks to, served on its own threads from construction to destruction:
///
///     <base>index.php/...       the game server
///     <base>ads/index.php/...   the ad server
///     <base>assets/...          the asset host
///     <base>realtime            the rooms of online play
///     <base>help, sns/, sp/     the page behind the help and share links
class Backend final {
public:
    /// Throws `std::runtime_error`, with one clear line, when it cannot start.
    explicit Backend(BackendOptions options);
    ~Backend();

    /// Such as "http://127.0.0.1:49152/".
    std::string baseUrl() const;

    /// Runs one command of `luminar-server admin`, such as {"lives", "1", "0"}.
    AdminReply Admin(const std::vector<std::string>& arguments);

private:
    class Services;
    std::unique_ptr<Services> services;
};

}  // namespace luminar::server
