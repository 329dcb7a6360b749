#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

namespace luminar {

/// Parses a program's options. Gives the status to exit with when there is nothing left to do: after `--help`, or
/// after one line about a wrong option.
inline std::optional<int> ParseCommandLine(CLI::App& program, int argc, const char* const* argv) {
    try {
        program.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << program.get_name() << ": " << error.what() << " (try --help)\n";
        return 2;
    }
}

}  // namespace luminar
