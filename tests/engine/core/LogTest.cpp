// The debug log keeps a ring of its last lines and counts them all.
#include "engine/core/Log.h"

#include "engine/EngineContext.h"

#include <gtest/gtest.h>

using engine::Log;

namespace {

TEST(LogTest, KeepsTheLastLinesInOrderAndCountsThemAll) {
    engine::EngineContext::Get().Reset();
    Log::SetEcho(false);
    const size_t total = Log::MaxKeptLines + 5;
    for (size_t i = 0; i < total; ++i) Log::Debug("line " + std::to_string(i));
    Log::SetEcho(true);
    EXPECT_EQ(Log::Count(), total);
    ASSERT_EQ(Log::Lines().size(), Log::MaxKeptLines);
    EXPECT_EQ(Log::Lines().front(), "line 5");
    EXPECT_EQ(Log::Lines().back(), "line " + std::to_string(total - 1));
    engine::EngineContext::Get().Reset();
    EXPECT_EQ(Log::Count(), 0u);
    EXPECT_TRUE(Log::Lines().empty());
}

} // namespace
