#include "server/http/HttpServer.h"

#include <fmt/format.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>
#include <set>
#include <thread>

#include "base/Log.h"
#include "server/http/Form.h"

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
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

auto Into(error_code& error) {
    return asio::redirect_error(use_awaitable, error);
}

/// An accepted socket with its deadline. Missing the deadline first ends the reading, which leaves a moment to tell the
/// peer why, and then closes the socket.
struct Connection : std::enable_shared_from_this<Connection> {
    tcp::socket socket;
    asio::ip::address address;
    asio::steady_timer deadline{socket.get_executor()};
    std::optional<asio::ssl::stream<tcp::socket&>> tls;
    bool late = false;

    Connection(tcp::socket socket, asio::ip::address address) : socket(std::move(socket)), address(address) {}

    void Allow(std::chrono::milliseconds time) {
        deadline.expires_after(time);
        deadline.async_wait([weak = weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (!error && self && self->deadline.expiry() <= std::chrono::steady_clock::now()) self->OnDeadline();
        });
    }

    void ClearDeadline() { deadline.expires_at(asio::steady_timer::time_point::max()); }

    void OnDeadline() {
        if (std::exchange(late, true)) return Close();
        error_code ignored;
        socket.shutdown(tcp::socket::shutdown_receive, ignored);
        Allow(PARTING_TIME);
    }

    void Close() {
        error_code ignored;
        socket.close(ignored);
    }
};

/// Carries the messages of one upgraded connection.
template <class Stream>
class SocketSession final : public WebSocket, public std::enable_shared_from_this<SocketSession<Stream>> {
public:
    SocketSession(std::shared_ptr<Connection> connection, Stream& stream, const HttpOptions& options)
        : connection(std::move(connection)), socket(stream), maxBacklogBytes(options.maxSocketBacklogBytes) {
        socket.binary(true);
        socket.auto_fragment(false);
        socket.read_message_max(options.maxSocketMessageBytes);
        socket.set_option(websocket::stream_base::timeout{PARTING_TIME, options.socketSilenceTimeout, true});
    }

    awaitable<void> Run(const WireRequest& upgrade, WebSocketListener& listener) {
        co_await socket.async_accept(upgrade, use_awaitable);
        try {
            listener.OnOpen(*this);
            co_await ReadMessages(listener);
        } catch (const std::exception& error) {
            Log::Error("A socket's listener failed: {}", error.what());
        }
        listener.OnClose();
    }

    void Send(std::shared_ptr<const std::string> message) override {
        if (closing) return;
        backlogBytes += message->size();
        if (backlogBytes > maxBacklogBytes) return Abort();
        backlog.push_back(std::move(message));
        if (backlog.size() == 1) WriteNext();
    }

    void Close() override {
        if (std::exchange(closing, true)) return;
        connection->Allow(PARTING_TIME);
        if (backlog.empty()) WriteNext();
    }

private:
    awaitable<void> ReadMessages(WebSocketListener& listener) {
        beast::flat_buffer buffer;
        for (error_code error;; buffer.clear()) {
            co_await socket.async_read(buffer, Into(error));
            if (error) co_return;
            if (!closing) listener.OnMessage({static_cast<const char*>(buffer.cdata().data()), buffer.size()});
        }
    }

    void WriteNext() {
        auto self = this->shared_from_this();
        if (backlog.empty()) {
            if (closing) socket.async_close(websocket::close_code::normal, [self](error_code) {});
            return;
        }
        socket.async_write(asio::buffer(*backlog.front()), [this, self](error_code error, size_t) {
            if (error) return Abort();
            backlogBytes -= backlog.front()->size();
            backlog.pop_front();
            WriteNext();
        });
    }

    void Abort() {
        closing = true;
        connection->Close();
    }

    std::shared_ptr<Connection> connection;
    websocket::stream<Stream&, false> socket;
    std::deque<std::shared_ptr<const std::string>> backlog;  // its front is being written
    size_t backlogBytes = 0;
    size_t maxBacklogBytes;
    bool closing = false;
};

/// Nothing when the target is no well-formed path.
std::optional<Request> ToRequest(WireRequest& wire, const Connection& connection) {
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
    request.remoteAddress = connection.address.to_string();
    request.secure = connection.tls.has_value();
    return request;
}

Response RefusalFor(error_code error, const Connection& connection) {
    if (connection.late) return Response::Refusal(408, "The request took too long to arrive.");
    if (error == http::error::body_limit) return Response::Refusal(413, "The request is too large.");
    if (error == http::error::header_limit) return Response::Refusal(431, "The request's headers are too large.");
    return Response::Refusal(400, "The request is malformed.");
}

template <class Work>
awaitable<std::invoke_result_t<Work>> Perform(Work work) {
    co_return work();
}

/// Answers the requests of one connection in turn, until it ends or becomes a WebSocket.
template <class Stream>
class HttpSession {
public:
    HttpSession(std::shared_ptr<Connection> connection, Stream& stream, const HttpOptions& options,
                const Router& router, asio::thread_pool& workers)
        : connection(std::move(connection)), stream(stream), options(options), router(router), workers(workers) {}

    awaitable<void> Run() {
        while (co_await ServeRequest()) {
        }
    }

private:
    /// Returns whether another request may follow.
    awaitable<bool> ServeRequest() {
        RequestParser parser;
        const error_code error = co_await Read(parser);
        if (error && !parser.got_some()) co_return false;

        WireRequest& wire = parser.get();
        auto request = error ? std::nullopt : ToRequest(wire, *connection);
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

    awaitable<error_code> Read(RequestParser& parser) {
        error_code error;
        parser.body_limit(options.maxBodyBytes);
        connection->Allow(options.requestTimeout);
        co_await http::async_read_header(stream, buffer, parser, Into(error));
        if (!error && beast::iequals(parser.get()[http::field::expect], "100-continue")) {
            co_await asio::async_write(stream, asio::buffer(CONTINUE), Into(error));
        }
        if (!error) co_await http::async_read(stream, buffer, parser, Into(error));
        connection->ClearDeadline();
        co_return error;
    }

    awaitable<void> Write(Response response, bool keepAlive, bool withBody) {
        http::response<http::string_body> wire;
        wire.result(static_cast<unsigned>(response.status));
        wire.set(http::field::content_type, response.contentType);
        for (const auto& [name, value] : response.headers) wire.set(name, value);
        wire.keep_alive(keepAlive);
        wire.content_length(response.body.size());
        if (withBody) wire.body() = std::move(response.body);
        connection->Allow(options.responseTimeout);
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
        const auto session = std::make_shared<SocketSession<Stream>>(connection, stream, options);
        co_await session->Run(wire, *listener);
    }

    template <class Work>
    awaitable<std::invoke_result_t<Work>> OnWorker(Work work) {
        return asio::co_spawn(workers, Perform(std::move(work)), use_awaitable);
    }

    std::shared_ptr<Connection> connection;
    Stream& stream;
    const HttpOptions& options;
    const Router& router;
    asio::thread_pool& workers;
    beast::flat_buffer buffer;
};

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
class HttpServer::Listener {
public:
    Listener(HttpOptions serverOptions, Router routes)
        : options(std::move(serverOptions)), router(std::move(routes)), tls(LoadTls(options)) {
        Listen();
        asio::co_spawn(network, Accept(), asio::detached);
        thread = std::thread([this] { network.run(); });
    }

    ~Listener() {
        asio::post(network, [this] {
            acceptor.close();
            for (const auto& [address, peers] : connections) {
                for (const auto& connection : peers) connection->Close();
            }
        });
        thread.join();  // every session now runs to its end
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
            tcp::socket socket(network);
            co_await acceptor.async_accept(socket, peer, Into(error));
            if (!acceptor.is_open()) co_return;
            if (error) {  // out of descriptors, most likely: let some connections end
                asio::steady_timer pause(network, ACCEPT_RETRY_DELAY);
                co_await pause.async_wait(use_awaitable);
            } else {
                Admit(std::make_shared<Connection>(std::move(socket), peer.address()));
            }
        }
    }

    void Admit(const std::shared_ptr<Connection>& connection) {
        auto& peers = connections[connection->address];
        if (!connection->address.is_loopback() && peers.size() >= options.maxConnectionsPerAddress) return;
        peers.insert(connection);
        // A session that throws has lost its peer, which is no news.
        asio::co_spawn(network, Serve(connection), [this, connection](const std::exception_ptr&) {
            connection->Close();
            connection->ClearDeadline();
            const auto entry = connections.find(connection->address);
            entry->second.erase(connection);
            if (entry->second.empty()) connections.erase(entry);
        });
    }

    awaitable<void> Serve(std::shared_ptr<Connection> connection) {
        connection->socket.set_option(tcp::no_delay(true));
        if (!tls) co_return co_await HttpSession(connection, connection->socket, options, router, workers).Run();
        auto& stream = connection->tls.emplace(connection->socket, *tls);
        connection->Allow(options.requestTimeout);
        co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
        co_await HttpSession(connection, stream, options, router, workers).Run();
    }

    const HttpOptions options;
    const Router router;
    std::optional<asio::ssl::context> tls;
    asio::io_context network{1};
    asio::thread_pool workers{options.workerThreads};
    tcp::acceptor acceptor{network};
    tcp::endpoint endpoint;
    std::map<asio::ip::address, std::set<std::shared_ptr<Connection>>> connections;
    std::thread thread;
};

HttpServer::HttpServer(HttpOptions options, Router router)
    : listener(std::make_unique<Listener>(std::move(options), std::move(router))) {}

HttpServer::~HttpServer() = default;

uint16_t HttpServer::port() const {
    return listener->port();
}

std::string HttpServer::baseUrl() const {
    return listener->baseUrl();
}

}  // namespace luminar::server
