/*
 * Turns integer text into a signed 32-bit value. parseInteger strips an optional sign, picks the
 * hexadecimal or decimal digit parser by a leading "$", then applies the sign in unsigned
 * arithmetic so the result wraps to the bit pattern. strToInt adds only the skipping of leading
 * spaces and turns a failure into an error.
 */
#include "levels/integer_text.h"

#include "common/error.h"

namespace levels {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hex digits as a 32-bit pattern; leading zeros do not count against the width.
std::optional<std::uint32_t> parseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    int d = hexDigit(c);
    // The test comes before the shift, because above 0x0FFFFFFF the shift would drop the top
    // digit. A ninth significant digit fails, while leading zeros keep the value 0 and pass.
    if (d < 0 || value > 0x0FFFFFFFu) return std::nullopt;
    value = value << 4 | std::uint32_t(d);
  }
  return value;
}

// Decimal digits up to `limit`.
std::optional<std::uint32_t> parseDecimal(std::string_view digits, std::uint32_t limit) {
  if (digits.empty()) return std::nullopt;
  // The 64-bit sum cannot overflow before it is compared. The limit is at most 0x80000000, so the
  // value is never above 2^31 when it is multiplied by 10.
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + std::uint64_t(c - '0');
    if (value > limit) return std::nullopt;
  }
  return std::uint32_t(value);
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::optional<std::uint32_t> magnitude;
  if (!text.empty() && text.front() == '$') {
    magnitude = parseHex(text.substr(1));
  } else {
    // A minus sign allows one more: "-2147483648" parses, and "2147483648" fails.
    magnitude = parseDecimal(text, negative ? 0x80000000u : 0x7FFFFFFFu);
  }
  if (!magnitude) return std::nullopt;
  // The sign applies to hexadecimal too, so "-$1" is -1. The magnitude 0x80000000 negates to
  // itself and reads back as the smallest int32.
  std::uint32_t bits = negative ? 0u - *magnitude : *magnitude;
  return std::int32_t(bits);
}

std::int32_t strToInt(const std::string& text) {
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (auto value = parseInteger(rest)) return *value;
  throw common::Error("'" + text + "' is not a valid integer value");
}

}  // namespace levels
