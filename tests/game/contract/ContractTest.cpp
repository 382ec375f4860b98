#include <gtest/gtest.h>
TEST(Contract, Placeholder) { SUCCEED(); }
