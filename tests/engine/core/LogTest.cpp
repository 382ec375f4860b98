#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;

TEST(Log, NestedCapturesEachSeeTheirOwnLines) {
    LogCapture outer;
    engine::debugLog("before");
    {
        LogCapture inner;
        engine::debugLog("guardar /tmp/x");
        EXPECT_EQ(inner.lines().size(), 1u);
        EXPECT_TRUE(inner.contains("guardar"));
    }
    EXPECT_EQ(outer.count("r"), 2);
}
