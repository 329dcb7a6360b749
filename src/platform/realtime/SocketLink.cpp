/*
 * Carries whole messages between the client's thread and a WebSocket that lives on a network
 * thread. SocketLink posts its orders to that thread, where a Session connects, secures the
 * connection if the address is HTTPS, upgrades it and reads until something fails. Orders and the
 * session's coroutine run on that one thread, so its state needs no lock; only the inbox, which
 * the client's thread empties, has a mutex. After any messages, the session reports one final
 * event that says how the link ended.
 */
#include "platform/realtime/SocketLink.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

#include "base/Log.h"

namespace luminar {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;

// Covers the TCP connection and the TLS handshake together, as the deadline is set once before
// both and lifted in Converse. Looking up the name comes before it.
constexpr auto CONNECT_TIMEOUT = 10s;
constexpr auto HANDSHAKE_TIMEOUT = 5s;  // opening and closing
constexpr auto SILENCE_TIMEOUT = 6s;    // a ping goes out after half of it
// 2 MiB, or 2097152 bytes. A longer message makes the read fail, which ends the link.
constexpr std::size_t MAX_MESSAGE_BYTES = 2 << 20;

// The authority keeps port and brackets for the upgrade request; the host is bare, for the lookup
// and the certificate check.
struct Address {
    bool secure;
    std::string authority;
    std::string host;
    std::string port;
    std::string path;
};

Address ParseUrl(const std::string& url) {
    const bool secure = url.starts_with("https://");
    if (!secure && !url.starts_with("http://")) throw std::runtime_error("the address is not an HTTP one");
    const std::size_t start = url.find("//") + 2;
    const std::size_t slash = url.find('/', start);
    const std::string authority = url.substr(start, slash - start);

    Address address{secure, authority, authority, secure ? "443" : "80", slash == url.npos ? "/" : url.substr(slash)};
    // A closing bracket at the end means that the last colon belongs to an IPv6 address: "[::1]"
    // has no port, so the default stays.
    if (const std::size_t colon = authority.rfind(':'); colon != url.npos && !authority.ends_with(']')) {
        address.host = authority.substr(0, colon);
        address.port = authority.substr(colon + 1);
    }
    std::erase_if(address.host, [](char letter) { return letter == '[' || letter == ']'; });
    return address;
}

asio::ssl::context Trusting(const std::string& caFile) {
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_verify_mode(asio::ssl::verify_peer);
    // A given file takes the place of the system's certificates and is not added to them. A file
    // that cannot be loaded throws.
    caFile.empty() ? context.set_default_verify_paths() : context.load_verify_file(caFile);
    return context;
}

}  // namespace

class NetworkThread final {
public:
    ~NetworkThread() {
        // Without the guard, run returns once the work left in the context is done, and join waits
        // for that. So an Abort posted by a SocketLink just before is still carried out. This must
        // not happen on the network thread itself, which cannot join itself.
        keepRunning.reset();
        thread.join();
    }

    asio::io_context context{1};

private:
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    // Declared last, so that the context and the guard exist before the thread uses them. The
    // guard keeps run from returning while there is nothing to do.
    std::thread thread{[this] { context.run(); }};
};

std::shared_ptr<NetworkThread> StartNetworkThread() {
    return std::make_shared<NetworkThread>();
}

/// The link's half on the network thread. Only the inbox may be touched from outside it.
class SocketLink::Session final : public std::enable_shared_from_this<Session> {
public:
    explicit Session(asio::io_context& context) : resolver(context), connection(context) {}

    // Takes the target by value, since the coroutine goes on after the call that started it.
    // Converse ends only by throwing, so a lost connection comes through the catch like a failed
    // one, and ending tells them apart.
    awaitable<void> Run(Target target) {
        try {
            const Address address = ParseUrl(target.url);
            co_await Connect(address);
            if (address.secure) {
                co_await Secure(address, target.caFile);
                co_await Converse(socket.emplace<SecureSocket>(*tls), address, target);
            } else {
                co_await Converse(socket.emplace<PlainSocket>(connection), address, target);
            }
        } catch (const std::exception& error) {
            if (!closing) Log::Info("The realtime connection ended: {}", error.what());
        }
        Abort();
        Report({ending});
    }

    void Send(std::string message) {
        if (closing) return;
        // Only the first message in an empty outbox starts a write; later ones are picked up when
        // that write completes. The handshake must be over by then, which RealtimeClient ensures
        // by sending nothing before the service's Welcome.
        outbox.push_back(std::move(message));
        if (outbox.size() == 1) Flush();
    }

    // Before the upgrade there is nothing to close in an orderly way, so the link is cut. After
    // it, queued messages go out first: the last write finds the outbox empty and closing set, and
    // starts the close. The exchange keeps a second call from closing twice.
    void Close() {
        if (ending != Event::Kind::CLOSED) return Abort();
        if (!std::exchange(closing, true) && outbox.empty()) Flush();
    }

    // Makes the pending operations fail, which is what brings Run to its end. It may be called
    // more than once.
    void Abort() {
        closing = true;
        resolver.cancel();
        connection.close();
    }

    bool HasEvent() {
        const std::lock_guard lock(inboxMutex);
        return !inbox.empty();
    }

    std::optional<Event> NextEvent() {
        const std::lock_guard lock(inboxMutex);
        if (inbox.empty()) return std::nullopt;
        Event event = std::move(inbox.front());
        inbox.pop_front();
        return event;
    }

private:
    using TlsStream = asio::ssl::stream<beast::tcp_stream&>;
    using PlainSocket = websocket::stream<beast::tcp_stream&, false>;
    using SecureSocket = websocket::stream<TlsStream&, false>;

    awaitable<void> Connect(const Address& address) {
        const auto endpoints = co_await resolver.async_resolve(address.host, address.port, use_awaitable);
        // An Abort can come when the lookup has finished but this coroutine has not resumed.
        // Nothing is left to cancel then, and connecting would open the connection again.
        if (closing) throw std::runtime_error("given up");
        connection.expires_after(CONNECT_TIMEOUT);
        const tcp::endpoint peer = co_await connection.async_connect(endpoints, use_awaitable);
        // Judges the address actually reached, not the name, and does so before the upgrade
        // request sends the token.
        if (!address.secure && !peer.address().is_loopback()) {
            throw std::runtime_error("plain HTTP is for loopback only");
        }
        connection.socket().set_option(tcp::no_delay(true));
    }

    awaitable<void> Secure(const Address& address, const std::string& caFile) {
        tls.emplace(connection, trust.emplace(Trusting(caFile)));
        // The chain of certificates alone does not tie the peer to this host, so the name is
        // checked too. The next line names the host to the server, which may hold several
        // certificates.
        tls->set_verify_callback(asio::ssl::host_name_verification(address.host));
        SSL_set_tlsext_host_name(tls->native_handle(), address.host.c_str());
        co_await tls->async_handshake(asio::ssl::stream_base::client, use_awaitable);
    }

    /// Upgrades the connection and reads from it until that throws.
    template <class Socket>
    awaitable<void> Converse(Socket& stream, const Address& address, const Target& target) {
        // The WebSocket has timeouts of its own from here on; the connection's deadline would
        // otherwise cut a healthy link after 10 seconds.
        connection.expires_never();
        stream.binary(true);
        stream.read_message_max(MAX_MESSAGE_BYTES);
        stream.set_option(websocket::stream_base::timeout{HANDSHAKE_TIMEOUT, SILENCE_TIMEOUT, true});
        stream.set_option(websocket::stream_base::decorator([headers = target.headers](websocket::request_type& ask) {
            for (const auto& [name, value] : headers) ask.set(name, value);
        }));

        websocket::response_type answer;
        beast::error_code error;
        // The error is kept instead of thrown, so that the answer can be read first: a 401 becomes
        // UNAUTHORISED, while other failures stay UNREACHABLE.
        co_await stream.async_handshake(answer, address.authority, address.path,
                                        asio::redirect_error(use_awaitable, error));
        if (answer.result() == beast::http::status::unauthorized) ending = Event::Kind::UNAUTHORISED;
        if (error) throw beast::system_error(error);

        // The link is open from here: its end now counts as CLOSED, and Close shuts it in an
        // orderly way.
        ending = Event::Kind::CLOSED;
        for (beast::flat_buffer buffer;; buffer.clear()) {
            co_await stream.async_read(buffer, use_awaitable);
            Report({Event::Kind::MESSAGE, beast::buffers_to_string(buffer.data())});
        }
    }

    void Flush() {
        std::visit([this](auto& stream) { Flush(stream); }, socket);
    }

    void Flush(std::monostate) {}

    template <class Layer>
    void Flush(websocket::stream<Layer, false>& stream) {
        auto self = shared_from_this();
        if (!outbox.empty()) {
            // Only one write may be under way on a stream, and it reads straight from the front
            // string. So that string is removed only on completion, and messages added behind it
            // do not move it, as a deque keeps its elements in place.
            stream.async_write(asio::buffer(outbox.front()), [self](beast::error_code error, std::size_t) {
                self->outbox.pop_front();
                error ? self->Abort() : self->Flush();
            });
        } else if (closing) {
            stream.async_close(websocket::close_code::normal, [self](beast::error_code) { self->Abort(); });
        }
    }

    void Report(Event event) {
        const std::lock_guard lock(inboxMutex);
        inbox.push_back(std::move(event));
    }

    tcp::resolver resolver;
    // Each layer refers to the one declared before it, so this order also destroys them from the
    // outermost inwards.
    beast::tcp_stream connection;
    std::optional<asio::ssl::context> trust;
    std::optional<TlsStream> tls;
    std::variant<std::monostate, PlainSocket, SecureSocket> socket;
    std::deque<std::string> outbox;                 // its front is being written
    Event::Kind ending = Event::Kind::UNREACHABLE;  // what to report if the link ends now
    bool closing = false;

    std::mutex inboxMutex;
    std::deque<Event> inbox;
};

SocketLink::SocketLink(std::shared_ptr<NetworkThread> networkThread, Target target)
    : thread(std::move(networkThread)), session(std::make_shared<Session>(thread->context)) {
    // The completion handler holds the session, which keeps it alive until Run has ended, even if
    // the SocketLink goes first.
    asio::co_spawn(thread->context, session->Run(std::move(target)), [keepAlive = session](std::exception_ptr) {});
}

SocketLink::~SocketLink() {
    // Cuts the link without waiting, so queued messages may be lost; Close is the way to send them
    // first.
    asio::post(thread->context, [session = std::move(session)] { session->Abort(); });
}

void SocketLink::Send(std::string message) {
    asio::post(thread->context,
               [session = session, message = std::move(message)]() mutable { session->Send(std::move(message)); });
}

void SocketLink::Close() {
    // Posted like the messages, so it takes effect after those sent before it.
    asio::post(thread->context, [session = session] { session->Close(); });
}

bool SocketLink::HasEvent() const {
    return session->HasEvent();
}

std::optional<SocketLink::Event> SocketLink::NextEvent() {
    return session->NextEvent();
}

}  // namespace luminar
