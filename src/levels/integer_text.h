#pragma once
// Integer text as the chooser's Max Kills box and the grid files write it: an optional sign,
// then decimal digits or "$" and hexadecimal digits, within the signed 32-bit range.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace levels {

// The whole text must be the number: no blanks, nothing after the digits. Hexadecimal takes
// up to 32 bits as a bit pattern, so "$FFFFFFFF" is -1.
std::optional<std::int32_t> parseInteger(std::string_view text);

// The same with blanks allowed in front; throws common::Error
// "'<text>' is not a valid integer value" when the text is no integer.
std::int32_t strToInt(const std::string& text);

}  // namespace levels
