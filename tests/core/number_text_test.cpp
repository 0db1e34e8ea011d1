#include "number_text.h"
#include <gtest/gtest.h>
TEST(Basic, Placeholder) { EXPECT_EQ(pondrel::WriteNumber(*pondrel::ReadNumber("1")), "1"); }
