#pragma once

#include "engine/base/result.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

/// What the command line asks for.
struct Options {
    /// The whole command line, with the program's name first.
    std::vector<std::string> arguments;
    /// Empty for the content beside the program.
    std::string contentFolder;
    /// Empty for the user's standard data folder.
    std::string dataFolder;
    bool isHeadless = false;
    bool usesTouch = false;
    /// Starts with the online start objects: the central server's list, login and map servers.
    bool isOnline = false;
    /// Prints the reference of authored types and fields instead of playing.
    bool printsReference = false;
    /// Set for `--help` and `--version`: print this and stop.
    std::string answer;

    static Engine::Result<Options> Parse(int count, const char* const* arguments);
};

} // namespace Fenwyr
