#include "platform/net/HttpRequest.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <array>

#include "base/Text.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/PendingWork.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

template <class T, auto FREE>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(FREE), FREE>>;

std::string UrlPart(const std::string& url, CURLUPart which) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK) return "";
    return ToLower(Owned<char, curl_free>(part).get());
}

/// The connections of the run. Transfers share it, since they may outlive the singletons.
struct Connections final : Service {
    void BeginFrame() override;

    std::shared_ptr<CURLM> multi{curl_multi_init(), curl_multi_cleanup};
    /// Chooses the troubles of a poor network, apart from the game's own chance so that they do not change it.
    Random trouble{Application::options().seed.value_or(0) ^ 0x5452'4f55'424c'4521};
};

}  // namespace

class HttpRequest::Transfer final {
public:
    Transfer(const std::string& url, const HttpOptions& options)
        : url(url), sizeLimit(options.sizeLimit), deadline(Clock::RealTime() + options.timeLimit) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_ERRORBUFFER, detail.data());
        Set(CURLOPT_PROTOCOLS_STR, IsLoopbackUrl(url) ? "http,https" : "https");
        if (IsLoopbackUrl(url)) Set(CURLOPT_NOPROXY, "*");
        if (const Path& caFile = Application::options().caFile; !caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit * 1000));
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        AddHeader("Expect:");
        for (const auto& [name, value] : options.headers) AddHeader(name + ": " + value);
    }

    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    /// Moves every transfer on, without waiting.
    static void Advance(CURLM* multi) {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Finish(message->data.result);
        }
    }

    void SetBody(std::string_view content) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
        Set(CURLOPT_COPYPOSTFIELDS, content.empty() ? "" : content.data());
        SendOnlyOnce();
    }

    void SetParts(const std::vector<FormField>& form) {
        SendOnlyOnce();
        parts.reset(curl_mime_init(easy.get()));
        for (const FormField& field : form) {
            curl_mimepart* part = curl_mime_addpart(parts.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (field.isFile) curl_mime_filename(part, (field.name + ".dat").c_str());
        }
        Set(CURLOPT_MIMEPOST, parts.get());
    }

    void Begin() {
        Set(CURLOPT_HTTPHEADER, headers.get());
        if (const NetworkTrouble& trouble = Application::options().networkTrouble; trouble.Any()) MeetTrouble(trouble);
        curl_multi_add_handle(multi.get(), easy.get());
        if (twin) curl_multi_add_handle(multi.get(), twin->easy.get());
        // Sent at once, in case the game quits in this frame; an answer never shows before the next one.
        int count = 0;
        curl_multi_perform(multi.get(), &count);
    }

    /// The game's clock can be ahead of the library's, when the driver turns the frames.
    bool IsDone() {
        if (!done && Clock::RealTime() > deadline) Finish(CURLE_OPERATION_TIMEDOUT);
        return done && Clock::RealTime() >= shownAt;
    }

    const std::string url;
    long status = 0;
    std::string error;
    Bytes body;

private:
    static std::size_t Receive(const char* data, std::size_t, std::size_t size, Transfer* transfer) {
        if (transfer->body.size() + size > transfer->sizeLimit) return 0;
        transfer->body.insert(transfer->body.end(), data, data + size);
        return size;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    /// The library sends a request again by itself when a kept-alive connection closes before the answer, and a post
    /// may have been acted on by then: a post has a connection of its own, so that it goes out as often as it is made.
    void SendOnlyOnce() {
        Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_FORBID_REUSE, 1L);
    }

    void Finish(CURLcode result) {
        done = true;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi.get(), easy.get());
        if (result == CURLE_OK && answerLost) {
            status = 0;
            result = CURLE_RECV_ERROR;
        }
        if (result != CURLE_OK) {
            error = result == CURLE_WRITE_ERROR ? "The answer is too large" : Reason(result);
            body.clear();
        } else if (status / 100 != 2) {
            error = fmt::format("HTTP status {}", status);
        }
        shownAt += Clock::RealTime();
    }

    /// The library's own words for the kind of failure, and what it says of this one, which for a refused
    /// certificate is why it was refused.
    std::string Reason(CURLcode result) const {
        const std::string_view kind = curl_easy_strerror(result);
        const std::string_view said(detail.data());
        if (said.empty() || said == kind) return std::string(kind);
        return fmt::format("{} ({})", kind, said);
    }

    /// Copies the request to send it a second time, once it is whole.
    explicit Transfer(const Transfer& original)
        : url(original.url),
          sizeLimit(original.sizeLimit),
          deadline(original.deadline),
          easy(curl_easy_duphandle(original.easy.get())) {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_ERRORBUFFER, detail.data());
    }

    void MeetTrouble(const NetworkTrouble& trouble) {
        Random& chance = Lazy<Connections>().trouble;
        if (chance.NextDouble() < trouble.delayed) shownAt = chance.NextDouble() * trouble.longestDelay;
        answerLost = chance.NextDouble() < trouble.lost;
        if (chance.NextDouble() < trouble.repeated) twin.reset(new Transfer(*this));
    }

    std::size_t sizeLimit;
    double deadline;
    std::array<char, CURL_ERROR_SIZE> detail{};
    bool done = false;
    /// The delay of a poor network until `Finish`, then the time from which the answer is seen.
    double shownAt = 0;
    bool answerLost = false;
    std::shared_ptr<CURLM> multi = Lazy<Connections>().multi;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<curl_mime, curl_mime_free> parts;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    /// The same request again, on a poor network; it goes before the headers that it shares.
    std::unique_ptr<Transfer> twin;
    PendingWork pending{[this] {
        if (!done) Advance(multi.get());
        return !done;
    }};
};

void Connections::BeginFrame() {
    HttpRequest::Transfer::Advance(multi.get());
}

HttpRequest HttpRequest::Get(const std::string& url, const HttpOptions& options) {
    return HttpRequest(std::make_unique<Transfer>(url, options));
}

HttpRequest HttpRequest::Post(const std::string& url, ByteView body, const HttpOptions& options) {
    auto transfer = std::make_unique<Transfer>(url, options);
    transfer->SetBody(AsText(body));
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpRequest::PostForm(const std::string& url, const std::vector<FormField>& form,
                                  const HttpOptions& options) {
    std::vector<std::string> pairs;
    for (const FormField& field : form)
        pairs.push_back(EscapeFormValue(field.name) + "=" + EscapeFormValue(field.value));
    return Post(url, AsBytes(Join(pairs, "&")), options);
}

HttpRequest HttpRequest::PostMultipart(const std::string& url, const std::vector<FormField>& form,
                                       const HttpOptions& options) {
    auto transfer = std::make_unique<Transfer>(url, options);
    transfer->SetParts(form);
    return HttpRequest(std::move(transfer));
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> prepared) : transfer(std::move(prepared)) {
    transfer->Begin();
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
    return transfer->IsDone();
}

Until HttpRequest::Done() const {
    return Until([this] { return IsDone(); });
}

const std::string& HttpRequest::url() const {
    return transfer->url;
}

const std::string& HttpRequest::error() const {
    return transfer->error;
}

int HttpRequest::status() const {
    return static_cast<int>(transfer->status);
}

const Bytes& HttpRequest::body() const {
    return transfer->body;
}

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    const bool numeric = inet_pton(AF_INET, host.c_str(), &address) == 1;
    return numeric ? ntohl(address.s_addr) >> 24 == 127 : host == "localhost" || host == "[::1]";
}

}  // namespace luminar
