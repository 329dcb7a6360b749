/*
 * Starts the whole server by constructing one object: its member initialisers run in order from
 * the options and the configuration through the data folder's lock, the key, the database and the
 * content to the services that use them. A request comes in at the listener, whose router passes
 * it to the game API, the ad server, a static folder, the help page or the realtime service. The
 * realtime service asks back about logins, chat lines and changed users through callbacks into
 * `Services`. Admin commands go past HTTP, straight to the same store.
 */
#include "server/Backend.h"

#include "server/Config.h"
#include "server/Content.h"
#include "server/DataFolderHold.h"
#include "server/HelpPage.h"
#include "server/Secrets.h"
#include "server/admin/Admin.h"
#include "server/ads/AdServer.h"
#include "server/api/GameApi.h"
#include "server/http/HttpServer.h"
#include "server/http/StaticFolder.h"
#include "server/realtime/RealtimeService.h"
#include "server/store/Store.h"
#include "server/text/ChatLine.h"

namespace luminar::server {

/// The parts of the backend in the order in which they start. The listener comes last, so it is the first to stop.
class Backend::Services final {
public:
    explicit Services(BackendOptions options) : options(std::move(options)) {}

    const BackendOptions options;
    const Config config = Config::Load(options.configFile);
    const DataFolderHold hold = HoldDataFolder();
    // Stands after the hold, which makes the folder that a new key is written to, and before the
    // store, because a missing key makes it ask whether the folder already holds a database.
    const Secrets secrets{options.dataFolder};
    Store store{options.dataFolder};
    const Content content = Content::Load(options.shareFolder, store);
    const GameApi api{config, content, secrets, store, options.dev};
    // The callbacks keep `this`, which stays valid because `Services` sits behind a `unique_ptr`
    // and is not moved. They use `config`, `store` and `api`, so those must be declared above.
    RealtimeService realtime{std::bind_front(&Services::RealtimeLogin, this),
                             {.maxPlayers = static_cast<std::size_t>(config.realtimePlaces),
                              .placesPerAddress = static_cast<std::size_t>(config.realtimePlacesPerAddress)},
                             std::bind_front(&Services::IsRefusedChatLine, this),
                             std::bind_front(&Services::ChangedUsers, this),
                             [this](const std::string& userId) { return api.ShownIdentity(userId); }};
    HttpServer listener{ListenOptions(), Routes()};

private:
    /// Whatever can be checked is, before anything is made in the data folder.
    DataFolderHold HoldDataFolder() const {
        // Runs while `hold` is being initialised, so `ListenOptions` may read only `options` and
        // `config`.
        HttpServer::CheckTls(ListenOptions());
        return DataFolderHold(options.dataFolder);
    }

    /// Who may enter the rooms, and how the others see him there.
    std::optional<Login> RealtimeLogin(const std::string& userId, const std::string& token) const {
        std::optional<Identity> identity = api.OnlineIdentity(userId, token);
        if (!identity) return std::nullopt;
        return Login{std::move(*identity)};
    }

    UserChanges ChangedUsers(std::int64_t seen) {
        // The transaction is a temporary that ends with this statement, so the loop below runs
        // without it.
        const UserChangeTable::Since since = Transaction(store, Access::READ).userChanges.After(seen);
        UserChanges changes{.latest = since.latest, .complete = since.complete};
        for (const int user : since.users) changes.userIds.push_back(std::to_string(user));
        return changes;
    }

    // The `server::` is needed: inside the class the plain name finds this member, which takes one
    // argument, and hides the free function.
    bool IsRefusedChatLine(std::string_view text) const { return server::IsRefusedChatLine(text, config.bannedWords); }

    HttpOptions ListenOptions() const {
        return {.host = options.host,
                .port = options.port,
                .tlsCertificateFile = options.tlsCertificateFile,
                .tlsKeyFile = options.tlsKeyFile,
                .maxConnectionsPerAddress = static_cast<std::size_t>(config.connectionsPerAddress),
                .trustedProxies = config.trustedProxies};
    }

    Router Routes() {
        Router router;
        router.Add("/index.php/", [this](const Request& request) { return api.Answer(request, options.clock()); });
        router.Add("/ads/index.php/", [this](const Request& request) { return AnswerAdRequest(request, content); });
        router.Add("/assets/", StaticFolder(options.shareFolder / "host"));
        for (const char* prefix : {"/help", "/sns/", "/sp/"}) router.Add(prefix, AnswerHelpPage);
        realtime.AddRoute(router);
        return router;
    }
};

Backend::Backend(BackendOptions options) : services(std::make_unique<Services>(std::move(options))) {}

// Defined here because the `unique_ptr` needs the complete `Services` to delete it, and the header
// only declares that class.
Backend::~Backend() = default;

std::string Backend::baseUrl() const {
    return services->listener.baseUrl();
}

AdminReply Backend::Admin(const std::vector<std::string>& arguments) {
    return RunAdminCommand(arguments, services->store, services->config, services->content, services->options.clock());
}

}  // namespace luminar::server
