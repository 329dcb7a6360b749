// Both ends of the realtime connection, each fed by a hostile other end over loopback: the service's reading of
// frames from a raw client, and the game's reading of frames and messages from a service that is not ours.
#include <fuzzer/FuzzedDataProvider.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <thread>

#include "base/Log.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/SocketLink.h"
#include "tests/fuzz/targets/FuzzTarget.h"
#include "tests/support/RawConnection.h"
#include "tests/support/RealtimePeer.h"

namespace luminar {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using namespace std::chrono_literals;

/// Waits for what a well-behaved other end gives within moments; says so when it never comes.
bool Await(const std::function<bool()>& done) {
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; !done(); std::this_thread::sleep_for(20us)) {
        if (std::chrono::steady_clock::now() > deadline) {
            Log::Error("the realtime connection hung");
            return false;
        }
    }
    return true;
}

/// A client's frame as the service must receive it: binary, final and masked, here with a key that changes nothing.
std::string MaskedFrame(std::string_view payload) {
    std::string frame{'\x82'};
    if (payload.size() < 126) {
        frame += static_cast<char>(0x80 | payload.size());
    } else {
        frame += {'\xfe', static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size() & 0xff)};
    }
    return frame + std::string(4, '\0') + std::string(payload);
}

constexpr std::string_view UPGRADE =
    "GET /realtime HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nX-User-Id: 1\r\nX-Token: "
    "token-1\r\n\r\n";

/// Frames from a raw client after an honest upgrade: the service answers or hangs up, and goes on serving.
void TakeServiceFrames(ByteView input) {
    static const LoopbackService service;
    RawConnection connection(service.port(), std::string(UPGRADE) + std::string(AsText(input)));
    connection.Finish();
    // A service that hangs up on bad frames may leave some unread, and the reset can take its answers with it.
    const std::string answer = connection.Read();
    if (!answer.empty() && !answer.starts_with("HTTP/1.1 101")) Log::Error("the service refused an honest upgrade");
}

std::vector<Bytes> ServiceFrameSeeds() {
    const std::string lobby = MaskedFrame(wire::Encode(wire::ClientMessage(wire::JoinLobby{"lobby"})));
    const std::string room = MaskedFrame(wire::Encode(wire::ClientMessage(wire::CreateRoom{"", {2}, {{"1", 1}}})));
    const std::string call =
        MaskedFrame(wire::Encode(wire::ClientMessage(wire::Call{CallTarget::ALL, "move", {1, std::string(200, 'x')}})));
    const std::string ping = "\x89\x80" + std::string(4, '\0');
    const std::string close = "\x88\x82" + std::string(4, '\0') + "\x03\xe8";
    return {ToBytes(lobby + room + call), ToBytes(lobby + ping + call + close)};
}

/// A service on loopback that says whatever it is told to, in frames of its own making or in raw bytes.
class HostileService final {
public:
    std::string url() const { return fmt::format("http://127.0.0.1:{}/", acceptor.local_endpoint().port()); }

    /// Takes the next connection and answers its upgrade.
    void Accept() {
        Hang();
        acceptor.accept(socket);
        socket.set_option(tcp::no_delay(true));
        stream.emplace(socket);
        stream->binary(true);
        stream->accept();
    }
    /// False when the other end has gone.
    bool Say(std::string_view message) {
        boost::system::error_code error;
        stream->write(asio::buffer(message), error);
        return !error;
    }
    void SayRaw(ByteView bytes) {
        boost::system::error_code ignored;
        asio::write(socket, asio::buffer(bytes.data(), bytes.size()), ignored);
    }
    /// Sends nothing more, and leaves the connection when the other end does.
    void Finish() {
        boost::system::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
    }
    void Hang() {
        stream.reset();
        boost::system::error_code ignored;
        socket.close(ignored);
    }

private:
    asio::io_context context;
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    tcp::socket socket{context};
    std::optional<websocket::stream<tcp::socket&>> stream;
};

HostileService& Service() {
    static HostileService service;
    return service;
}

std::shared_ptr<NetworkThread> GameNetwork() {
    static const auto thread = StartNetworkThread();
    return thread;
}

/// Raw bytes after an honest upgrade: the game's link reads what messages there are, then ends once, as closed.
void TakeLinkFrames(ByteView input) {
    SocketLink link(GameNetwork(), {.url = Service().url() + wire::PATH});
    Service().Accept();
    Service().SayRaw(input);
    Service().Finish();
    std::optional<SocketLink::Event> last;
    Await([&] {
        while (auto event = link.NextEvent()) {
            if (last && last->kind != SocketLink::Event::Kind::MESSAGE) Log::Error("the link spoke after its end");
            last = std::move(event);
        }
        return last && last->kind != SocketLink::Event::Kind::MESSAGE;
    });
    if (last && last->kind != SocketLink::Event::Kind::CLOSED) Log::Error("an open link ended as never opened");
    Service().Hang();
}

std::vector<Bytes> LinkFrameSeeds() {
    const std::string welcome = wire::Encode(wire::ServiceMessage(wire::Welcome{}));
    const std::string listed = wire::Encode(wire::ServiceMessage(wire::RoomsListed{{{"room", 2, 1}}}));
    return {ToBytes("\x82" + std::string(1, static_cast<char>(welcome.size())) + welcome),
            ToBytes("\x02\x01" + welcome.substr(0, 1) + "\x80" + std::string(1, static_cast<char>(welcome.size() - 1)) +
                    welcome.substr(1) + "\x89\x00\x82\x7e" + std::string(1, '\0') +
                    std::string(1, static_cast<char>(listed.size())) + listed + "\x88\x02\x03\xe8")};
}

/// Hears the client and checks that what it is told fits what the client shows.
class Witness final : public RealtimeListener {
public:
    explicit Witness(const RealtimeClient& client) : client(client) {}

    void OnConnected() override {
        if (connected) Log::Error("connected twice");
        connected = true;
    }
    void OnDisconnected(DisconnectCause) override { connected = false; }
    void OnMatchmakingReached() override { Heard(); }
    void OnLobbyJoined() override { Heard(); }
    void OnRoomsListed(const std::vector<RoomInfo>&) override { Heard(); }
    void OnRoomsFound(const std::vector<RoomInfo>&) override { Heard(); }
    void OnPlayerCountChanged() override { Heard(); }
    void OnRoomJoined() override {
        Heard();
        if (!client.IsInRoom()) Log::Error("joined a room without being in it");
    }
    void OnRoomRefused(RoomRequest, RoomError) override { Heard(); }
    void OnRoomLeft() override { Heard(); }
    void OnRoomChanged() override { Heard(); }
    void OnMemberEntered(const RoomMember& member) override { HeardOf(member); }
    void OnMemberChanged(const RoomMember& member, const PropertyTable&) override { HeardOf(member); }
    void OnMemberLeft(const RoomMember& member) override {
        Heard();
        if (client.FindMember(member.actorNumber)) Log::Error("a member left and stayed");
    }
    void OnMasterSwitched(const RoomMember& master) override { HeardOf(master); }
    void OnRemoteCall(const RemoteCall& call) override { HeardOf(call.sender); }

private:
    void Heard() const {
        if (!connected) Log::Error("heard from a connection that had ended");
    }
    void HeardOf(const RoomMember& member) const {
        Heard();
        const RoomMember* found = client.FindMember(member.actorNumber);
        if (!found || found->userId != member.userId) Log::Error("told of a member who is not in the room");
    }

    const RealtimeClient& client;
    bool connected = false;
};

/// What a client shows must hold together, whatever it has been told.
void CheckClient(const RealtimeClient& client) {
    using State = RealtimeClient::State;
    const auto& members = client.members();
    const bool inRoom = client.state() == State::IN_ROOM || client.state() == State::LEAVING_ROOM;
    if (!inRoom && (!members.empty() || client.localMember().actorNumber != 0 || !client.roomName().empty())) {
        Log::Error("the client keeps a room while it is in none");
    }
    if (inRoom && std::ranges::count(members, true, &RoomMember::isLocal) != 1) {
        Log::Error("the client is in a room without being one of its members");
    }
    for (const RoomMember& member : members) {
        if (std::ranges::count(members, member.actorNumber, &RoomMember::actorNumber) != 1) {
            Log::Error("the client shows one actor twice");
        }
        if (member.isLocal && member.actorNumber != client.localMember().actorNumber) {
            Log::Error("the client's own member has another number");
        }
    }
}

/// Messages in any order and of any shape, while the game makes requests of its own.
class HostileSession final {
public:
    explicit HostileSession(ByteView input) : input(input.data(), input.size()) {}

    void Play() {
        client.AddListener(witness);
        while (input.remaining_bytes() > 0) {
            if (client.state() == RealtimeClient::State::DISCONNECTED) Connect();
            input.ConsumeBool() ? Say() : Ask();
            CheckClient(client);
        }
        Disconnect();
        CheckClient(client);
    }

private:
    void Connect() {
        client.Connect({.serverUrl = Service().url(), .userId = "1", .token = "token-1"});
        Service().Accept();
    }

    /// The service takes the hint at once, so that no closing handshake is waited for.
    void Disconnect() {
        client.Disconnect();
        Service().Hang();
        Await([&] {
            client.Poll();
            return client.state() == RealtimeClient::State::DISCONNECTED;
        });
    }

    void Say() {
        const std::string message =
            input.ConsumeIntegralInRange(0, 15) == 0 ? input.ConsumeRandomLengthString(64) : wire::Encode(Compose());
        if (Service().Say(message)) Await([&] { return client.HasNews(); });
        client.Poll();
    }

    wire::ServiceMessage Compose() {
        switch (input.ConsumeIntegralInRange(0, 14)) {
        case 0: return wire::Welcome{};
        case 1: return wire::Farewell{static_cast<DisconnectCause>(input.ConsumeIntegralInRange(0, 8))};
        case 2: return wire::Handled{};
        case 3: return wire::LobbyJoined{input.ConsumeIntegralInRange(-1, 3)};
        case 4: return wire::RoomsListed{{{"room", 2, input.ConsumeIntegral<std::uint8_t>()}}};
        case 5: return wire::PlayersCounted{input.ConsumeIntegral<std::int32_t>()};
        case 6: {
            wire::RoomEntered entered{"room", {input.ConsumeIntegral<std::uint8_t>()}};
            for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count)
                entered.members.push_back(Member());
            return entered;
        }
        case 7: return wire::RoomRefused{static_cast<RoomError>(input.ConsumeIntegralInRange(0, 6))};
        case 8: return wire::RoomLeft{};
        case 9: return wire::RoomChanged{Actor(), {input.ConsumeIntegral<std::uint8_t>()}};
        case 10: return wire::MemberEntered{Member()};
        case 11: return wire::MemberLeft{Actor()};
        case 12: return wire::MemberChanged{Actor(), {{"1", input.ConsumeIntegral<std::int32_t>()}}};
        case 13: return wire::RoomsFound{{{"room", 2, input.ConsumeIntegral<std::uint8_t>()}}};
        default: return wire::Called{Actor(), "call", {input.ConsumeIntegral<std::int32_t>()}};
        }
    }

    int Actor() { return input.ConsumeIntegralInRange(-1, 4); }
    wire::Member Member() {
        return {Actor(), {{USER_ID_PROPERTY, std::to_string(input.ConsumeIntegralInRange(0, 3))}}};
    }

    /// What the game may ask in any state; a request that the state does not allow is the game's own mistake.
    void Ask() {
        try {
            switch (input.ConsumeIntegralInRange(0, 10)) {
            case 0: client.JoinLobby("lobby"); break;
            case 1: client.CreateRoom("", {2}); break;
            case 2: client.JoinRoom("room"); break;
            case 3: client.JoinRandomRoom({}, 2); break;
            case 4: client.LeaveRoom(); break;
            case 5: client.SetLocalProperties({{"1", 1}}); break;
            case 6: client.Call(CallTarget::ALL, "call"); break;
            case 7: client.ChangeRoom({3}); break;
            case 8: client.CloseConnection(Actor()); break;
            case 9: client.FindRooms({{PASSWORD_PROPERTY, "secret"}}); break;
            default: return Disconnect();
            }
        } catch (const std::logic_error&) {
        }
    }

    FuzzedDataProvider input;
    RealtimeClient client{GameNetwork()};
    Witness witness{client};
};

void TakeServiceMessages(ByteView input) {
    HostileSession(input).Play();
}

std::vector<Bytes> ServiceMessageSeeds() {
    Bytes mixed(128);
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = static_cast<std::uint8_t>(i * 53 % 241);
    return {mixed, Bytes(48, 1), Bytes(48, 0x81)};
}

}  // namespace

std::vector<FuzzTarget> SocketTargets() {
    return {
        {"service-frames", TakeServiceFrames, ServiceFrameSeeds},
        {"link-frames", TakeLinkFrames, LinkFrameSeeds},
        {"realtime-client", TakeServiceMessages, ServiceMessageSeeds},
    };
}

}  // namespace luminar
