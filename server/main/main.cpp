/*
 * Runs the program either as a server or as a single operator's command on the same data folder.
 * The command line fills one set of options, and the chosen subcommand decides which of the two
 * uses them. Serving lasts until SIGINT or SIGTERM arrives. Failures thrown on the way end in
 * `main` as one line on the error stream and exit status 1.
 */
#include <sys/resource.h>

#include <csignal>
#include <iostream>

#include "base/CommandLine.h"
#include "base/Text.h"
#include "server/Backend.h"
#include "server/Config.h"
#include "server/Content.h"
#include "server/admin/Admin.h"
#include "server/store/Store.h"

namespace luminar::server {
namespace {

constexpr const char* PROGRAM = "luminar-server";

void SetAddress(BackendOptions& options, const std::string& address) {
    // The last colon divides host from port, as an IPv6 host has colons of its own: "[::1]:8080"
    // gives "[::1]" and 8080.
    const std::size_t colon = address.rfind(':');
    const std::optional<int> port = colon == std::string::npos ? std::nullopt : ParseInt(address.substr(colon + 1));
    // Checked before the cast, which would turn 70000 into 4464.
    if (!port || !std::in_range<std::uint16_t>(*port)) throw CLI::ValidationError("--listen", "expected HOST:PORT");
    options.port = static_cast<std::uint16_t>(*port);
    options.host = address.substr(0, colon);
    // Brackets only set an IPv6 host apart from its port: "[::1]" is kept as "::1".
    std::erase_if(options.host, [](char character) { return character == '[' || character == ']'; });
}

void AddSharedOptions(CLI::App& command, BackendOptions& options) {
    command.add_option("--data-dir", options.dataFolder, "The folder of the server's database and key")->required();
    command.add_option("--config", options.configFile, "A JSON file of settings")->check(CLI::ExistingFile);
}

void AddServeOptions(CLI::App& command, BackendOptions& options) {
    const auto setAddress = [&options](const std::string& address) { SetAddress(options, address); };
    command.add_option_function<std::string>("--listen", setAddress, "HOST:PORT; beyond loopback it takes TLS")
        ->required();
    command.add_flag("--dev", options.dev, "Answer the requests of the developer tools");
    CLI::Option* certificate = command.add_option("--tls-cert", options.tlsCertificateFile, "PEM certificate chain");
    CLI::Option* key = command.add_option("--tls-key", options.tlsKeyFile, "PEM private key");
    // Each option needs the other, so a certificate without its key, or the reverse, is refused
    // while parsing.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
}

/// The service holds a connection for each open file that its own files leave, so it takes all that it may.
void RaiseOpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    // A process may raise its soft limit as far as the hard one without privileges. Should that
    // fail, the service runs on with the limit it had.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

int Serve(const BackendOptions& options) {
    RaiseOpenFileLimit();
    // Blocked before the backend's threads start, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask from the one that starts them. Left unblocked, either signal would
    // by default end the process at once, without running the backend's destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Backend backend(options);
    std::cout << "Serving at " << backend.baseUrl() << std::endl;
    int received = 0;
    // `sigwait` returns 0 once a signal has come, which becomes the exit status. The backend is
    // destroyed on the way out.
    return sigwait(&stopSignals, &received);
}

int Administer(const BackendOptions& options, const std::vector<std::string>& arguments) {
    // Checked before the store is opened, so that a mistyped folder is reported as such.
    if (!Store::ExistsIn(options.dataFolder)) {
        throw std::runtime_error("no server has run in " + options.dataFolder.string());
    }
    Store store(options.dataFolder);
    const AdminReply reply = RunAdminCommand(arguments, store, Config::Load(options.configFile),
                                             Content::LoadMasters(options.shareFolder), options.clock());
    (reply.status == 0 ? std::cout : std::cerr << PROGRAM << ": ") << reply.text;
    return reply.status;
}

int Run(int argc, char** argv) {
    // Declared before the parser, which keeps references to these fields and writes to them while
    // parsing.
    BackendOptions options;
    CLI::App program("The backend of Reversi Luminar, for several players.", PROGRAM);
    program.require_subcommand(1);
    CLI::App* serve = program.add_subcommand("serve", "Serve until interrupted");
    AddSharedOptions(*serve, options);
    AddServeOptions(*serve, options);
    CLI::App* admin = program.add_subcommand("admin", "Run an operator's command, also while the server runs");
    AddSharedOptions(*admin, options);
    // Everything after "admin" that the parser does not know is left for `remaining()`, and so
    // reaches the operator's command as its arguments.
    admin->prefix_command()->footer(AdminHelp());

    // A status here means that parsing has already settled the outcome, and neither subcommand
    // runs.
    if (const std::optional<int> status = ParseCommandLine(program, argc, argv)) return *status;
    // A subcommand converts to true when it was given; as exactly one is required, anything but
    // "serve" is "admin".
    return *serve ? Serve(options) : Administer(options, admin->remaining());
}

}  // namespace
}  // namespace luminar::server

int main(int argc, char** argv) {
    try {
        return luminar::server::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << luminar::server::PROGRAM << ": " << error.what() << '\n';
        return 1;
    }
}
