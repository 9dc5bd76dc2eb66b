#pragma once
// Starting the game program from one of its folders, without waiting for it.
#include <cstddef>
#include <string_view>

namespace plat {
class ProgramStarter;
}

namespace launcher {

// The program and the folders it is started from, relative to the launcher's working
// directory.
constexpr std::string_view kGameFile = "skarna";
constexpr std::string_view kGameParameters = "";
constexpr std::string_view kSingleFolder = "single/";
constexpr std::string_view kNetworkFolder = "network/";
// Started hidden where the system knows show commands; here it is started the normal way.
constexpr int kShowHidden = 0;

// Each of the three texts handed to startProgram fits a buffer of 80 characters with its
// terminating zero.
constexpr std::size_t kMaxStartText = 79;
static_assert(kGameFile.size() <= kMaxStartText && kGameParameters.size() <= kMaxStartText &&
              kSingleFolder.size() <= kMaxStartText && kNetworkFolder.size() <= kMaxStartText);

constexpr int kStarted = 1;
constexpr int kNotStarted = 0;

// Starts `file` in `directory`; kStarted or kNotStarted, which the launcher does not look at.
// A text longer than kMaxStartText starts nothing.
int startProgram(plat::ProgramStarter& starter, std::string_view file, std::string_view parameters,
                 std::string_view directory, int showCommand);

}  // namespace launcher
