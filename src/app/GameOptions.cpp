/*
 * Declares the shared command line options and writes their values into `run` and `dataFolder`.
 * The screen and the server go through functions that refuse bad input with a ValidationError,
 * which CLI11 reports as a usage error.
 */
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "base/Text.h"
#include "platform/net/HttpRequest.h"

namespace luminar {
namespace {

constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 4096;

void TakeScreen(RunOptions& run, const std::string& text) {
    const auto sides = Split(text, 'x');
    // A side that is not a number becomes 0 and fails the check below. Text without an 'x' is both
    // front and back, so the count of parts is checked as well.
    run.screenWidth = ParseInt(sides.front()).value_or(0);
    run.screenHeight = ParseInt(sides.back()).value_or(0);
    // Sorting the sides makes the limits hold for upright and wide screens alike: 300x5000 fails
    // by its longer side, 5000x300 too.
    const auto [shorter, longer] = std::minmax(run.screenWidth, run.screenHeight);
    if (sides.size() != 2 || shorter < SMALLEST_SIDE || longer > LARGEST_SIDE) {
        throw CLI::ValidationError("--screen",
                                   Format("wants WIDTHxHEIGHT, from {0} to {1}", SMALLEST_SIDE, LARGEST_SIDE));
    }
}

void TakeServer(RunOptions& run, std::string url) {
    while (url.ends_with('/')) url.pop_back();
    if (!url.starts_with("https://") && !(url.starts_with("http://") && IsLoopbackUrl(url))) {
        throw CLI::ValidationError("--server", "wants an https:// address, or an http:// one on this machine");
    }
    run.serverUrl = std::move(url);
}

}  // namespace

void GameOptions::AddTo(CLI::App& program) {
    program
        .add_option_function<std::string>(
            "--screen", [this](const std::string& text) { TakeScreen(run, text); }, "The logical screen (640x1136)")
        ->type_name("WxH");
    program
        .add_option_function<std::string>(
            "--server", [this](const std::string& url) { TakeServer(run, url); },
            "Play on this server instead of the built-in one")
        ->type_name("URL");
    // The file must exist when the line is parsed. The data folder below is not checked.
    program.add_option("--ca-file", run.caFile, "Trust the certificates in this file")->check(CLI::ExistingFile);
    program.add_option("--data-dir", dataFolder, "Keep the profiles here ($XDG_DATA_HOME/reversi-luminar)");
    program.add_flag_callback("--verbose", [] { Log::SetPrintedLevel(Log::Level::DEBUG); }, "Print the whole log");
}

}  // namespace luminar
