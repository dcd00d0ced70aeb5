#include "engine/interpretation.h"

#include <gtest/gtest.h>

using namespace cyclora::engine;

TEST(Interpretation, Placeholder) { EXPECT_EQ(dayDescriptions.size(), 48u); }
