#include "common/random_int.h"

#include <gtest/gtest.h>

namespace {

// From state 0: 1, 134775814, 3698175007, 870078620, 1172187917, 2884733762; each result is
// the upper half of state * n.
TEST(RandomIntTest, FirstValuesFromStateZero) {
  struct Draw {
    int n;
    int expected;
    std::uint32_t stateAfter;
  };
  const Draw draws[] = {{31, 0, 1u},        {24, 0, 134775814u},    {4, 3, 3698175007u},
                        {2, 0, 870078620u}, {100, 27, 1172187917u}, {1000, 671, 2884733762u}};
  common::seedRandom(0);
  for (const Draw& d : draws) {
    EXPECT_EQ(common::randomInt(d.n), d.expected) << "n = " << d.n;
    EXPECT_EQ(common::randomState(), d.stateAfter);
  }
}

// 1298181734 is the state whose successor is 0xFFFFFFFF: the largest draw is n - 1.
TEST(RandomIntTest, LargestStateGivesNMinusOne) {
  for (int n : {2, 4, 24, 31}) {
    common::seedRandom(1298181734u);
    EXPECT_EQ(common::randomInt(n), n - 1) << "n = " << n;
  }
}

}  // namespace
