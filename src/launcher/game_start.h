#pragma once
// Starting the game program from one of its folders, without waiting for it.
#include <cstddef>
#include <string_view>

#include "platform/program_start.h"

namespace launcher {

// The program and the folders it is started from, relative to the launcher's working
// directory.
constexpr std::string_view GameFile = "skarna";
constexpr std::string_view GameParameters = "";
constexpr std::string_view SingleFolder = "single/";
constexpr std::string_view NetworkFolder = "network/";
// Started hidden where the system knows show commands; here it is started the normal way.
constexpr int ShowHidden = 0;

// Each of the three texts handed to startProgram fits a buffer of 80 characters with its
// terminating zero.
constexpr std::size_t MaxStartText = 79;
static_assert(GameFile.size() <= MaxStartText && GameParameters.size() <= MaxStartText &&
              SingleFolder.size() <= MaxStartText && NetworkFolder.size() <= MaxStartText);

// Starts `file` in `directory`, or says why it could not. A text longer than MaxStartText starts
// nothing.
plat::StartResult startProgram(plat::ProgramStarter& starter, std::string_view file,
                               std::string_view parameters, std::string_view directory,
                               int showCommand);

}  // namespace launcher
