#include "levels/integer_text.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/error.h"

namespace levels {
namespace {

struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> value;
};

class IntegerSyntax : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerSyntax, ParsesOrRefusesTheWholeText) {
  EXPECT_EQ(parseInteger(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerSyntax,
    testing::Values(
        IntegerCase{"0", 0}, IntegerCase{"70000", 70000}, IntegerCase{"+5", 5},
        IntegerCase{"-5", -5}, IntegerCase{"00012", 12}, IntegerCase{"$1F", 31},
        IntegerCase{"$1f", 31}, IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$7FFFFFFF", 2147483647},
        IntegerCase{"$80000000", -2147483647 - 1}, IntegerCase{"$000000001", 1},
        IntegerCase{"-$10", -16}, IntegerCase{"2147483647", 2147483647},
        IntegerCase{"-2147483648", -2147483647 - 1},
        // refused
        IntegerCase{"2147483648", std::nullopt}, IntegerCase{"-2147483649", std::nullopt},
        IntegerCase{"99999999999999999999", std::nullopt}, IntegerCase{"$100000000", std::nullopt},
        IntegerCase{"", std::nullopt}, IntegerCase{"-", std::nullopt},
        IntegerCase{"+", std::nullopt}, IntegerCase{"$", std::nullopt},
        IntegerCase{"$G", std::nullopt}, IntegerCase{"1 2", std::nullopt},
        IntegerCase{"12 ", std::nullopt}, IntegerCase{" 12", std::nullopt},
        IntegerCase{"abc", std::nullopt}, IntegerCase{"1.5", std::nullopt},
        IntegerCase{"x", std::nullopt}, IntegerCase{"0x10", std::nullopt},
        IntegerCase{"--1", std::nullopt}, IntegerCase{"1-", std::nullopt}));

TEST(StrToInt, AllowsBlanksInFront) {
  EXPECT_EQ(strToInt(" 12"), 12);
  EXPECT_EQ(strToInt("   -7"), -7);
  EXPECT_EQ(strToInt("$1F"), 31);
}

TEST(StrToInt, NamesTheRefusedTextInItsError) {
  for (const char* text : {"abc", "", " ", "12 ", "1 2", "2147483648", "\t5"}) {
    try {
      strToInt(text);
      ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const common::Error& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace levels
