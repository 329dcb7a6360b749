#include "server/http/HttpServer.h"

#include <fmt/format.h>

#include <sys/resource.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "base/Log.h"
#include "server/http/ConnectionCount.h"
#include "server/http/Form.h"
#include "server/http/Network.h"
#include "server/http/SendQueue.h"

namespace luminar::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using beast::error_code;
using WireRequest = http::request<http::string_body>;
using RequestParser = http::request_parser<http::string_body>;

constexpr auto PARTING_TIME = 2s;  // for a last answer, or a closing handshake, to get through
constexpr auto ACCEPT_RETRY_DELAY = 50ms;
constexpr int LOOKS_IN_A_STALL = 8;  // at what the peer has taken
// Between two looks at what the kernel still holds for a connection that ends: at first soon, as a peer who reads has
// mostly taken it all at once, then seldom.
constexpr auto FIRST_DRAIN_LOOK = 1ms, LAST_DRAIN_LOOK = 100ms;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

auto Into(error_code& error) {
    return asio::redirect_error(use_awaitable, error);
}

/// An accepted socket with its deadline. Missing the deadline first ends the reading, which leaves a moment to tell the
/// peer why, and then closes the socket.
///
/// While the kernel holds something written for the peer, whatever the deadline, he has as long as he takes some of it:
/// the connection is looked at a few times in each stall time-out, and reset once he has taken nothing for all of one.
struct Connection : std::enable_shared_from_this<Connection> {
    using Clock = std::chrono::steady_clock;

    tcp::socket socket;
    const std::string peer;
    const bool fromProxy;  ///< A trusted one, which says whom each request is for.
    const std::chrono::milliseconds stallTimeout;
    std::optional<ConnectionCount::Place> place;  ///< Of the peer, unless it is a trusted proxy.
    asio::steady_timer deadline{socket.get_executor()};
    std::optional<asio::ssl::stream<tcp::socket&>> tls;
    bool late = false;
    Clock::time_point due = Clock::time_point::max();
    std::uint64_t taken = 0;  // by the peer, of what was written to him, when last looked at
    Clock::time_point lastTaken;

    Connection(tcp::socket socket, const asio::ip::address& address, const HttpOptions& options)
        : socket(std::move(socket)),
          peer(address.to_string()),
          fromProxy(options.trustedProxies.Contains(peer)),
          stallTimeout(options.stallTimeout) {}

    void Allow(std::chrono::milliseconds time) {
        const auto now = Clock::now();
        due = now + time;
        if (const auto queue = SendQueueOf(socket.native_handle())) taken = queue->taken;
        lastTaken = now;
        LookAt(std::min(due, now + stallTimeout / LOOKS_IN_A_STALL));
    }

    void ClearDeadline() {
        due = Clock::time_point::max();
        deadline.expires_at(due);
    }

    void LookAt(Clock::time_point time) {
        deadline.expires_at(time);
        deadline.async_wait([weak = weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (!error && self && self->deadline.expiry() <= Clock::now()) self->Look();
        });
    }

    void Look() {
        const auto now = Clock::now();
        if (const auto queue = SendQueueOf(socket.native_handle()); queue && queue->held > 0) {
            if (queue->taken > taken) std::tie(taken, lastTaken) = std::pair(queue->taken, now);
            if (now - lastTaken >= stallTimeout) return Abort();
            return LookAt(now + stallTimeout / LOOKS_IN_A_STALL);
        }
        if (now < due) return LookAt(due);
        OnDeadline();
    }

    void OnDeadline() {
        if (std::exchange(late, true)) return Close();
        error_code ignored;
        socket.shutdown(tcp::socket::shutdown_receive, ignored);
        Allow(PARTING_TIME);
    }

    /// Resets the connection if the kernel still holds something for the peer: whoever closes it gives up on him.
    void Close() {
        if (const auto queue = SendQueueOf(socket.native_handle()); queue && queue->held > 0) return Abort();
        error_code ignored;
        socket.close(ignored);
    }

    /// Closes at once, and lets the kernel drop what it still holds for the peer rather than keep trying to send it.
    void Abort() {
        error_code ignored;
        socket.set_option(asio::socket_base::linger(true, 0), ignored);
        socket.close(ignored);
    }

    /// Waits until the peer has taken all that the kernel holds for him, which the deadline bounds as it does any
    /// answer, so that a connection keeps its place until nothing of it is left.
    awaitable<void> Drain() {
        error_code ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
        Allow(stallTimeout);
        asio::steady_timer look(socket.get_executor());
        auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(FIRST_DRAIN_LOOK);
        for (auto queue = SendQueueOf(socket.native_handle()); queue && queue->held > 0;
             queue = SendQueueOf(socket.native_handle())) {
            look.expires_after(pause);
            co_await look.async_wait(Into(ignored));
            pause = std::min<std::chrono::milliseconds>(pause * 2, LAST_DRAIN_LOOK);
        }
        ClearDeadline();
    }
};

template <class Work>
awaitable<std::invoke_result_t<Work>> Perform(Work work) {
    co_return work();
}

/// Runs the work on the executor and waits for it: on a worker, or on the listeners' thread.
template <class Work>
awaitable<std::invoke_result_t<Work>> PerformOn(const asio::any_io_executor& executor, Work work) {
    return asio::co_spawn(executor, Perform(std::move(work)), use_awaitable);
}

/// Carries the messages of one upgraded connection. Its socket is worked on the connection's own strand; its listener
/// is called on the listeners' thread, which is also where messages are sent from.
///
/// The closing handshake is started only between two reads. Started beside a read, it can wait for ever on that read
/// while the read, failing on a broken frame, waits on it, and neither would end even when the socket is closed.
template <class Stream>
class SocketSession final : public WebSocket, public std::enable_shared_from_this<SocketSession<Stream>> {
public:
    SocketSession(std::shared_ptr<Connection> connection, Stream& stream, const HttpOptions& options,
                  asio::any_io_executor listeners)
        : connection(std::move(connection)),
          socket(stream),
          listeners(std::move(listeners)),
          maxBacklogBytes(options.maxSocketBacklogBytes),
          silenceTimeout(options.socketSilenceTimeout),
          closed(this->connection->socket.get_executor(), asio::steady_timer::time_point::max()),
          watch(this->connection->socket.get_executor()) {
        error_code ignored;
        this->connection->socket.set_option(tcp::socket::send_buffer_size(options.socketSendBufferBytes), ignored);
        socket.binary(true);
        socket.auto_fragment(false);
        socket.read_message_max(options.maxSocketMessageBytes);
        // The session judges silence itself (see `Watch`): a ping waits behind what is already on its way.
        socket.set_option(websocket::stream_base::timeout{PARTING_TIME, websocket::stream_base::none(), false});
    }

    awaitable<void> Run(const WireRequest& upgrade, WebSocketListener& listener) {
        co_await socket.async_accept(upgrade, use_awaitable);
        Watch(Progress(), std::chrono::steady_clock::now());
        try {
            co_await PerformOn(listeners, [&] { listener.OnOpen(*this); });
            co_await ReadMessages(listener);
        } catch (const std::exception& error) {
            Log::Error("A socket's listener failed: {}", error.what());
        }
        {
            const std::scoped_lock lock(mutex);
            ended = true;
        }
        watch.cancel();
        LogEnd();
        // The listener may send until it has been told, so the session lives until then.
        co_await PerformOn(listeners, [&] { listener.OnClose(); });
    }

    void Send(std::shared_ptr<const std::string> message) override { Send(MessagePieces{std::move(message)}); }

    void Send(MessagePieces message) override {
        const std::scoped_lock lock(mutex);
        if (closing) return;
        for (const auto& piece : message) backlogBytes += piece->size();
        if (backlogBytes > maxBacklogBytes) {
            // He has not read for long, and would not read what the kernel holds for him either.
            SendAway(fmt::format("{} bytes waited for it to read", backlogBytes));
            return;
        }
        backlog.push_back(std::move(message));
        StartWriting();
    }

    std::size_t Queued() const override {
        const std::scoped_lock lock(mutex);
        return backlogBytes;
    }

    void Close(std::string_view reason) override {
        const std::scoped_lock lock(mutex);
        if (std::exchange(closing, true)) return;
        NoteEnd(std::string(reason));
        OnStrand([](SocketSession& self) { self.connection->Allow(PARTING_TIME); });
        StartWriting();
    }

private:
    /// More than pings and a few small messages: while this much waits for him, a peer who takes it is reading.
    static constexpr std::size_t READING_BYTES = 1 << 10;
    static constexpr int WATCHES_PER_SILENCE = 6;

    /// Nothing from a kernel too old to count what passed each way, and then nobody is judged silent.
    std::optional<SendQueue> Progress() const { return SendQueueOf(connection->socket.native_handle()); }

    /// On the strand, every so often while the session lasts. A peer is alive while he says anything, or takes what
    /// waits for him: a game on a slow link that reads a long run of news answers a ping only once he has read what
    /// went before it, which may take longer than silence is allowed. One who neither says nor takes anything is
    /// pinged after half the time allowed, and sent away at its end.
    void Watch(std::optional<SendQueue> last, std::chrono::steady_clock::time_point lastLife) {
        watch.expires_after(silenceTimeout / WATCHES_PER_SILENCE);
        watch.async_wait([this, self = this->shared_from_this(), last, lastLife](error_code error) mutable {
            if (error) return;
            const auto now = std::chrono::steady_clock::now();
            const std::optional<SendQueue> progress = Progress();
            const bool heard = !progress || !last || progress->heard != last->heard;
            const bool taking = progress && last && progress->taken != last->taken && last->held > READING_BYTES;
            if (heard || taking) {
                lastLife = now;
                pinged = false;
            }
            {
                const std::scoped_lock lock(mutex);
                if (ended || closing) return;
                if (now - lastLife >= silenceTimeout) {
                    return SendAway(fmt::format("it took nothing and said nothing for {:.1f} s",
                                                std::chrono::duration<double>(now - lastLife).count()));
                }
                if (now - lastLife >= silenceTimeout / 2 && !std::exchange(pinged, true)) {
                    pingDue = true;
                    StartWriting();
                }
            }
            Watch(progress, lastLife);
        });
    }

    /// Under the lock. Ends the connection at once, and lets the kernel drop what it still holds for him.
    void SendAway(std::string reason) {
        closing = true;
        sentAway = true;
        NoteEnd(std::move(reason));
        OnStrand([](SocketSession& self) { self.connection->Abort(); });
    }

    /// Under the lock. The first reason given is the one logged.
    void NoteEnd(std::string reason) {
        if (endReason.empty()) endReason = std::move(reason);
    }

    void LogEnd() {
        const std::scoped_lock lock(mutex);
        if (sentAway) {
            Log::Warning("sent a realtime connection from {} away: {}", connection->peer, endReason);
        } else {
            Log::Info("a realtime connection from {} ended: {}", connection->peer, endReason);
        }
    }

    awaitable<void> ReadMessages(WebSocketListener& listener) {
        beast::flat_buffer buffer;
        for (error_code error;; buffer.clear()) {
            if (!StartReading()) {
                co_await closed.async_wait(Into(error));
                co_return;
            }
            co_await socket.async_read(buffer, Into(error));
            {
                const std::scoped_lock lock(mutex);
                reading = false;
                if (error) NoteEnd(ReadEnd(error));
            }
            if (error) co_return;
            const std::string_view message{static_cast<const char*>(buffer.cdata().data()), buffer.size()};
            co_await PerformOn(listeners, [&] {
                if (!IsClosing()) listener.OnMessage(message);
            });
        }
    }

    bool IsClosing() {
        const std::scoped_lock lock(mutex);
        return closing;
    }

    /// False once the session is closing, which leaves the socket to the closing handshake.
    bool StartReading() {
        const std::scoped_lock lock(mutex);
        if (closing) {
            StartWriting();
            return false;
        }
        reading = true;
        return true;
    }

    template <class Work>
    void OnStrand(Work work) {
        asio::post(connection->socket.get_executor(), [self = this->shared_from_this(), work] { work(*self); });
    }

    /// Under the lock.
    void StartWriting() {
        if (!std::exchange(writing, true)) OnStrand([](SocketSession& self) { self.WriteNext(); });
    }

    /// On the strand; the chain of writes ends in the closing handshake once the session is closing.
    void WriteNext() {
        std::optional<std::vector<asio::const_buffer>> next;  // the backlog's front, which stays until it is written
        {
            const std::scoped_lock lock(mutex);
            if (std::exchange(pingDue, false) && !closing) {
                return socket.async_ping({}, [this, self = this->shared_from_this()](error_code error) {
                    if (error) return Abort(error);
                    WriteNext();
                });
            }
            if (!backlog.empty()) {
                next.emplace();
                for (const auto& piece : backlog.front()) next->emplace_back(piece->data(), piece->size());
            } else if (!closing || reading) {
                writing = false;
                return;
            }
        }
        auto self = this->shared_from_this();
        if (!next) return socket.async_close(websocket::close_code::normal, [self](error_code) { self->OnClosed(); });
        socket.async_write(*next, [this, self, bytes = asio::buffer_size(*next)](error_code error, size_t) {
            if (error) return Abort(error);
            {
                const std::scoped_lock lock(mutex);
                backlogBytes -= bytes;
                backlog.pop_front();
            }
            WriteNext();
        });
    }

    /// On the strand, when a write failed.
    void Abort(error_code error) {
        {
            const std::scoped_lock lock(mutex);
            closing = true;
            NoteEnd("writing to it failed: " + error.message());
        }
        connection->Close();
        OnClosed();
    }

    /// Under the lock. Beside its reason, notes whether the peer is being sent away for what it did.
    std::string ReadEnd(error_code error) {
        if (error == websocket::error::closed) return "the client closed it";
        if (closing) return "it was closing";
        if (error == websocket::condition::protocol_violation || error == websocket::error::message_too_big) {
            sentAway = true;
            return "it broke the protocol: " + error.message();
        }
        return "reading from it failed: " + error.message();
    }

    /// On the strand. The session may end: whatever waits for the handshake now, or later, goes on at once.
    void OnClosed() { closed.expires_at(asio::steady_timer::time_point::min()); }

    std::shared_ptr<Connection> connection;
    websocket::stream<Stream&, false> socket;
    const asio::any_io_executor listeners;
    mutable std::mutex mutex;           // for what follows
    std::deque<MessagePieces> backlog;  // its front is being written
    size_t backlogBytes = 0;
    size_t maxBacklogBytes;
    const std::chrono::milliseconds silenceTimeout;
    bool writing = false;
    bool reading = false;
    bool closing = false;
    bool pingDue = false;
    bool ended = false;     // nothing is read any more
    bool sentAway = false;  // for what it did or did not do
    std::string endReason;
    asio::steady_timer closed;  // expires when the closing handshake has ended
    asio::steady_timer watch;   // of the peer's life, on the strand
    bool pinged = false;        // on the strand: since he was last alive
};

/// Nothing when the target is no well-formed path.
std::optional<Request> ToRequest(WireRequest& wire, const Connection& connection, std::string sender) {
    const std::string_view target = wire.target();
    const size_t mark = target.find('?');
    auto path = PercentDecode(target.substr(0, mark));
    if (!path || !path->starts_with('/')) return std::nullopt;

    Request request;
    request.method = wire.method_string();
    request.path = std::move(*path);
    if (mark != target.npos) request.query = target.substr(mark + 1);
    for (const auto& field : wire) request.headers.emplace_back(field.name_string(), field.value());
    request.body = std::move(wire.body());
    request.remoteAddress = std::move(sender);
    // A trusted proxy that ends TLS says so, and the addresses given in the answer must lead back through it.
    request.secure =
        connection.tls.has_value() || (connection.fromProxy && beast::iequals(wire["X-Forwarded-Proto"], "https"));
    return request;
}

Response RefusalFor(error_code error, const Connection& connection) {
    if (connection.late) return Response::Refusal(408, "The request took too long to arrive.");
    if (error == http::error::body_limit) return Response::Refusal(413, "The request is too large.");
    if (error == http::error::header_limit) return Response::Refusal(431, "The request's headers are too large.");
    return Response::Refusal(400, "The request is malformed.");
}

/// Answers the requests of one connection in turn, until it ends or becomes a WebSocket.
///
/// A connection from a trusted proxy carries the requests of many senders, one after the other, and who sent a request
/// is known once its header has been read. So such a connection holds a place of that sender from then until its
/// answer has been written, or for as long as it is his WebSocket, and holds nobody's between two requests, while the
/// proxy keeps it for whoever comes next. A sender is thus held to the cap for what he keeps the server busy with, as
/// he is when he connects himself, and the proxy keeps the idle connections of its clients to itself.
template <class Stream>
class HttpSession {
public:
    HttpSession(std::shared_ptr<Connection> connection, Stream& stream, const HttpOptions& options,
                const Router& router, ConnectionCount& count, asio::thread_pool& workers,
                asio::any_io_executor listeners)
        : connection(std::move(connection)),
          stream(stream),
          options(options),
          router(router),
          count(count),
          workers(workers),
          listeners(std::move(listeners)) {}

    awaitable<void> Run() {
        while (co_await ServeRequest()) {
        }
    }

private:
    /// Returns whether another request may follow.
    awaitable<bool> ServeRequest() {
        RequestParser parser;
        parser.body_limit(options.maxBodyBytes);
        connection->Allow(options.requestTimeout);
        error_code error;
        co_await http::async_read_header(stream, buffer, parser, Into(error));
        if (error && !parser.got_some()) co_return false;

        WireRequest& wire = parser.get();
        std::optional<std::string> sender;
        std::optional<ConnectionCount::Place> place;
        if (!error) {
            sender = SenderOf(wire);
            if (!sender) {
                co_await Refuse(Response::Refusal(400, "The request's X-Forwarded-For names no address."));
                co_return false;
            }
            if (connection->fromProxy && !options.trustedProxies.Contains(*sender)) {
                place = count.Take(*sender);
                if (!place) {
                    co_await Refuse(Response::Refusal(429, "Too many connections from one address."));
                    co_return false;
                }
            }
            error = co_await ReadBody(parser);
        }
        connection->ClearDeadline();

        auto request = error ? std::nullopt : ToRequest(wire, *connection, std::move(*sender));
        if (!request) {
            co_await Refuse(RefusalFor(error, *connection));
            co_return false;
        }
        if (const auto* handler = router.FindWebSocket(request->path); handler && websocket::is_upgrade(wire)) {
            co_await Upgrade(wire, *request, *handler);
            co_return false;
        }
        Response response = co_await OnWorker([&] { return router.Answer(std::move(*request)); });
        const bool keepAlive = wire.keep_alive() && !connection->late;
        co_await Write(std::move(response), keepAlive, wire.method() != http::verb::head);
        co_return keepAlive;
    }

    /// The peer, or whom the trusted proxy that it is forwards the request for; nothing when that proxy names nobody.
    std::optional<std::string> SenderOf(const WireRequest& wire) const {
        if (!connection->fromProxy) return connection->peer;
        std::string forwardedFor;
        for (auto [field, end] = wire.equal_range("X-Forwarded-For"); field != end; ++field) {
            forwardedFor.append(forwardedFor.empty() ? "" : ",").append(field->value());
        }
        return options.trustedProxies.SenderOf(connection->peer, forwardedFor);
    }

    awaitable<error_code> ReadBody(RequestParser& parser) {
        error_code error;
        if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
            co_await asio::async_write(stream, asio::buffer(CONTINUE), Into(error));
        }
        if (!error) co_await http::async_read(stream, buffer, parser, Into(error));
        co_return error;
    }

    /// However long the answer takes, as long as the peer takes some of it in each stall time-out.
    awaitable<void> Write(Response response, bool keepAlive, bool withBody) {
        http::response<http::span_body<const char>> wire;
        wire.result(static_cast<unsigned>(response.status));
        wire.set(http::field::content_type, response.contentType);
        for (const auto& [name, value] : response.headers) wire.set(name, value);
        wire.keep_alive(keepAlive);
        const std::string_view body = response.Body();
        wire.content_length(body.size());
        if (withBody) wire.body() = {body.data(), body.size()};
        connection->Allow(options.stallTimeout);
        co_await http::async_write(stream, wire, use_awaitable);
    }

    awaitable<void> Refuse(Response refusal) {
        co_await Write(std::move(refusal), false, true);
        // Closing with unread input resets the connection, and the peer would lose the refusal.
        connection->socket.shutdown(tcp::socket::shutdown_send);
        connection->Allow(PARTING_TIME);
        buffer.clear();
        for (error_code error; !error;) co_await connection->socket.async_read_some(buffer.prepare(8192), Into(error));
    }

    awaitable<void> Upgrade(const WireRequest& wire, const Request& request, const WebSocketHandler& handler) {
        const auto listener = co_await OnWorker([&] { return handler(request); });
        if (!listener) co_return co_await Refuse(Response::Refusal(401, "Not authorised."));
        const auto session = std::make_shared<SocketSession<Stream>>(connection, stream, options, listeners);
        co_await session->Run(wire, *listener);
    }

    template <class Work>
    awaitable<std::invoke_result_t<Work>> OnWorker(Work work) {
        return PerformOn(workers.get_executor(), std::move(work));
    }

    std::shared_ptr<Connection> connection;
    Stream& stream;
    const HttpOptions& options;
    const Router& router;
    ConnectionCount& count;
    asio::thread_pool& workers;
    const asio::any_io_executor listeners;
    beast::flat_buffer buffer;
};

/// What the open-file limit leaves for connections once the service's own files have theirs.
size_t ConnectionsTheOpenFilesAllow() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    const auto limit = static_cast<size_t>(files.rlim_cur);
    return limit > 2 * HttpOptions::OWN_FILES ? limit - HttpOptions::OWN_FILES : limit / 2;
}

std::optional<asio::ssl::context> LoadTls(const HttpOptions& options) {
    if (options.tlsCertificateFile.empty() && options.tlsKeyFile.empty()) return std::nullopt;
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    error_code error;
    context.use_certificate_chain_file(options.tlsCertificateFile, error);
    if (!error) context.use_private_key_file(options.tlsKeyFile, asio::ssl::context::pem, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot use the certificate '{}' with the key '{}': {}",
                                             options.tlsCertificateFile, options.tlsKeyFile, error.message()));
    }
    return context;
}

}  // namespace

/// Owns the threads and the listening socket, and keeps count of the connections.
///
/// Several network threads accept, read, write, shake hands and upgrade, each connection on a strand of its own. The
/// WebSocket listeners and the socket timers have a thread to themselves, so a crowd that connects or upgrades at once
/// does not hold up the messages of those already in.
class HttpServer::Listener {
public:
    Listener(HttpOptions serverOptions, Router routes)
        : options(std::move(serverOptions)), router(std::move(routes)), tls(LoadTls(options)) {
        Listen();
        asio::co_spawn(accepting, Accept(), asio::detached);
        for (const SocketTimer& timer : router.socketTimers()) asio::co_spawn(listening, Repeat(timer), asio::detached);
        listenerThread = std::thread([this] { listening.run(); });
        const size_t cores = std::thread::hardware_concurrency();
        for (size_t i = 0; i < (options.networkThreads ? options.networkThreads : std::max<size_t>(2, cores / 3));
             ++i) {
            networkThreads.emplace_back([this] { network.run(); });
        }
    }

    ~Listener() {
        asio::post(accepting, [this] {
            acceptor.close();
            const std::scoped_lock lock(connectionsMutex);
            for (const auto& connection : connections) {
                asio::post(connection->socket.get_executor(), [connection] { connection->Close(); });
            }
        });
        for (std::thread& thread : networkThreads) thread.join();  // every session now runs to its end
        listeningWork.reset();
        listening.stop();
        listenerThread.join();
        workers.join();
    }

    uint16_t port() const { return endpoint.port(); }

    std::string baseUrl() const {
        const bool bareIpv6 = options.host.find(':') != std::string::npos;
        return fmt::format("{}://{}:{}/", tls ? "https" : "http", bareIpv6 ? "[" + options.host + "]" : options.host,
                           port());
    }

private:
    void Listen() try {
        endpoint =
            *tcp::resolver(network).resolve(options.host, std::to_string(options.port), tcp::resolver::passive).begin();
        if (!tls && !endpoint.address().is_loopback()) {
            throw std::runtime_error("plain HTTP is for loopback only: " + options.host +
                                     " needs a TLS certificate and key");
        }
        acceptor = tcp::acceptor(network, endpoint);
        endpoint = acceptor.local_endpoint();
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", options.host, options.port, error.code().message()));
    }

    awaitable<void> Accept() {
        for (;;) {
            error_code error;
            tcp::endpoint peer;
            tcp::socket socket(asio::make_strand(network));
            co_await acceptor.async_accept(socket, peer, Into(error));
            if (!acceptor.is_open()) co_return;
            if (error) {  // out of descriptors, most likely: let some connections end
                asio::steady_timer pause(accepting, ACCEPT_RETRY_DELAY);
                co_await pause.async_wait(use_awaitable);
            } else {
                Admit(std::make_shared<Connection>(std::move(socket), peer.address(), options));
            }
        }
    }

    /// A connection holds a place of its peer from its start to its end, unless the peer is a trusted proxy, which
    /// holds none: its connections hold the places of those it forwards for, request by request (see `HttpSession`).
    /// Once the service holds all the connections it may, a newcomer is reset at once, so that he need not wait for
    /// an answer that would not come, and those already in are served as before.
    void Admit(const std::shared_ptr<Connection>& connection) {
        if (IsFull()) return connection->Abort();
        if (!connection->fromProxy && !(connection->place = count.Take(connection->peer))) return;
        {
            const std::scoped_lock lock(connectionsMutex);
            connections.insert(connection);
        }
        // A session that throws has lost its peer, which is no news.
        asio::co_spawn(connection->socket.get_executor(), Serve(connection),
                       [this, connection](const std::exception_ptr&) {
                           connection->Close();
                           connection->ClearDeadline();
                           connection->place.reset();
                           Leave(connection);
                       });
    }

    /// Says so once when the service fills up, and once when it has room again, not for each newcomer turned away.
    bool IsFull() {
        const std::scoped_lock lock(connectionsMutex);
        if (connections.size() < maxConnections) return false;
        if (refused++ == 0) {
            Log::Warning(
                "The service holds all the {} connections that it may; newcomers are turned away until some "
                "end. A higher open-file limit would allow more.",
                connections.size());
        }
        return true;
    }

    void Leave(const std::shared_ptr<Connection>& connection) {
        const std::scoped_lock lock(connectionsMutex);
        connections.erase(connection);
        if (refused && connections.size() <= maxConnections - maxConnections / 8) {
            Log::Warning("The service admits newcomers again, having turned away {}.", std::exchange(refused, 0));
        }
    }

    awaitable<void> Serve(std::shared_ptr<Connection> connection) {
        connection->socket.set_option(tcp::no_delay(true));
        connection->socket.set_option(tcp::socket::send_buffer_size(options.socketSendBufferBytes));
        if (tls) {
            auto& stream = connection->tls.emplace(connection->socket, *tls);
            connection->Allow(options.requestTimeout);
            co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
            co_await HttpSession(connection, stream, options, router, count, workers, Listeners()).Run();
        } else {
            co_await HttpSession(connection, connection->socket, options, router, count, workers, Listeners()).Run();
        }
        co_await connection->Drain();
    }

    awaitable<void> Repeat(SocketTimer timer) {
        asio::steady_timer clock(listening);
        for (error_code error;;) {
            clock.expires_after(timer.period);
            co_await clock.async_wait(Into(error));
            if (error) co_return;
            try {
                timer.work();
            } catch (const std::exception& failure) {
                Log::Error("A socket timer failed: {}", failure.what());
            }
        }
    }

    asio::any_io_executor Listeners() { return listening.get_executor(); }

    const HttpOptions options;
    const Router router;
    std::optional<asio::ssl::context> tls;
    ConnectionCount count{options.maxConnectionsPerAddress};  // outlives every connection
    asio::io_context network;
    asio::io_context listening{1};
    asio::executor_work_guard<asio::io_context::executor_type> listeningWork = asio::make_work_guard(listening);
    asio::thread_pool workers{options.workerThreads};
    asio::strand<asio::io_context::executor_type> accepting = asio::make_strand(network);
    tcp::acceptor acceptor{network};
    tcp::endpoint endpoint;
    const size_t maxConnections = options.maxConnections ? options.maxConnections : ConnectionsTheOpenFilesAllow();
    std::mutex connectionsMutex;  // for what follows
    std::set<std::shared_ptr<Connection>> connections;
    size_t refused = 0;  // newcomers turned away since the service last had room
    std::thread listenerThread;
    std::vector<std::thread> networkThreads;
};

HttpServer::HttpServer(HttpOptions options, Router router)
    : listener(std::make_unique<Listener>(std::move(options), std::move(router))) {}

HttpServer::~HttpServer() = default;

void HttpServer::CheckTls(const HttpOptions& options) {
    LoadTls(options);
}

uint16_t HttpServer::port() const {
    return listener->port();
}

std::string HttpServer::baseUrl() const {
    return listener->baseUrl();
}

}  // namespace luminar::server
