// The in-memory settings store: defaults, the three kinds, and the global store.
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

using engine::MemorySettingsStore;

// Checks the in-memory store through its typed getters, which return the caller's default both for
// a missing key and for a key holding another kind. The last test goes through the global store,
// which keeps a plain pointer to whichever store was set.
TEST(SettingsStoreTest, MissingKeysAndOtherKindsReadAsTheDefault) {
    MemorySettingsStore store;
    EXPECT_EQ(store.GetInt("Coins", 7), 7);
    EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("Name", "Ada"), "Ada");
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_TRUE(store.Values().empty());

    store.SetInt("Coins", 30);
    EXPECT_TRUE(store.HasKey("Coins"));
    EXPECT_EQ(store.GetInt("Coins", 7), 30);
    // A key holds one kind; reading it as another gives the caller's default.
    EXPECT_EQ(store.GetFloat("Coins", 0.25f), 0.25f);
    EXPECT_EQ(store.GetString("Coins", "none"), "none");
}

TEST(SettingsStoreTest, WritingAnotherKindReplacesTheValue) {
    MemorySettingsStore store;
    store.SetInt("Key", 1);
    store.SetString("Key", "one");
    // The int is gone, not hidden behind the string, so the default -1 comes back.
    EXPECT_EQ(store.GetInt("Key", -1), -1);
    EXPECT_EQ(store.GetString("Key", ""), "one");
    store.SetFloat("Key", 1.5f);
    EXPECT_EQ(store.GetFloat("Key", 0), 1.5f);
    ASSERT_EQ(store.Values().size(), 1u);
}

TEST(SettingsStoreTest, GlobalStoreFallsBackToMemoryWhenUnset) {
    MemorySettingsStore mine;
    engine::Settings::Use(&mine);
    engine::Settings::Store().SetInt("A", 1);
    EXPECT_EQ(mine.GetInt("A", 0), 1);
    // Unsetting also matters for lifetime: mine is a local, and the global pointer must not
    // outlive it.
    engine::Settings::Use(nullptr);
    EXPECT_NE(&engine::Settings::Store(), &mine);
    EXPECT_FALSE(engine::Settings::Store().HasKey("A"));
}
