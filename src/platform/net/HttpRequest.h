#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "platform/scene/Routine.h"

namespace luminar {

struct FormField {
    std::string name;
    /// Text, or the bytes of a file.
    std::string value;
    bool isFile = false;
};

struct HttpOptions {
    std::vector<std::pair<std::string, std::string>> headers;
    /// Seconds of real time for the whole exchange.
    double timeLimit = 30;
    std::size_t sizeLimit = 32 << 20;
};

/// One HTTP exchange, under way from the moment it is made. It never blocks the frame, always ends within its time
/// limit, and is abandoned when this object goes. Certificates are verified; plain HTTP is for loopback only.
///
///     const HttpRequest request = HttpRequest::Get(address);
///     co_await request.Done();
class HttpRequest final {
public:
    static HttpRequest Get(const std::string& url, const HttpOptions& options = {});
    /// The body's type is a header of the options.
    static HttpRequest Post(const std::string& url, ByteView body, const HttpOptions& options = {});
    static HttpRequest PostForm(const std::string& url, const std::vector<FormField>& form,
                                const HttpOptions& options = {});
    static HttpRequest PostMultipart(const std::string& url, const std::vector<FormField>& form,
                                     const HttpOptions& options = {});

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    Until Done() const;

    const std::string& url() const;
    /// Empty unless the exchange has failed; a status other than 2xx is a failure. A failure to connect says why, as
    /// a refused certificate does.
    const std::string& error() const;
    /// 0 when no answer came.
    int status() const;
    const Bytes& body() const;

    class Transfer;

private:
    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer;
};

/// Whether the address names this machine: localhost, 127.x.x.x or [::1].
bool IsLoopbackUrl(const std::string& url);

}  // namespace luminar
