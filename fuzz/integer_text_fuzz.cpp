// The Max Kills box's integer conversion on any text: it either gives the number or the error
// message naming the text, and agrees with the C library wherever the text is plain decimal.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/error.h"
#include "levels/integer_text.h"

namespace {

bool plainDecimal(const std::string& text) {
  std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// strtoll as the reference for decimal text: exact within the 32-bit range, refusing beyond.
void checkAgainstLibrary(const std::string& text, std::optional<std::int32_t> got) {
  errno = 0;
  const long long expected = std::strtoll(text.c_str(), nullptr, 10);
  const bool fits = errno == 0 && expected >= INT32_MIN && expected <= INT32_MAX;
  if (fits != got.has_value()) std::abort();
  if (fits && *got != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto parsed = levels::parseInteger(text);
  if (plainDecimal(text)) checkAgainstLibrary(text, parsed);
  // Whatever parses prints back to itself.
  if (parsed && levels::parseInteger(std::to_string(*parsed)) != parsed) std::abort();

  std::size_t blanks = 0;
  while (blanks < text.size() && text[blanks] == ' ') ++blanks;
  const auto afterBlanks = levels::parseInteger(std::string_view(text).substr(blanks));
  try {
    const std::int32_t value = levels::strToInt(text);
    if (afterBlanks != value) std::abort();
  } catch (const common::Error& e) {
    // A text with a NUL in it names only its part before the NUL, as any C string would.
    const std::string expected = "'" + text + "' is not a valid integer value";
    if (afterBlanks || std::strcmp(e.what(), expected.c_str()) != 0) std::abort();
  }
  return 0;
}
