/*
 * Checks a key-value store that remembers the type of each value and keeps a list of pending
 * changes. A set call marks its key only if the type or the bits differ from what is held, while
 * load fills in a value without marking it. takeChanges appends the pending entries to the
 * caller's vector and empties the list, so the order of writes and takes decides what each test
 * sees. Every test builds its own store and shares no state.
 */
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using eng::MemoryStore;
using eng::StoreChange;

TEST(MemoryStore, AbsentKeysReadAsTheFallback) {
    MemoryStore store;
    EXPECT_EQ(store.getInt("nothing"), 0);
    EXPECT_EQ(store.getFloat("nothing"), 0.0f);
    EXPECT_EQ(store.getString("nothing"), "");
    EXPECT_EQ(store.getInt("nothing", 7), 7);
    EXPECT_EQ(store.getFloat("nothing", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("nothing", "dflt"), "dflt");
    // Comes after the reads on purpose: asking for a missing key must not create it.
    EXPECT_FALSE(store.hasKey("nothing"));
}

// A key is read with the type it was written with; any other type reads as absent.
TEST(MemoryStore, ReadsWithAnotherTypeGiveTheFallback) {
    // Each key is read through all three getters, and no conversion takes place: the int 5 read as
    // a float gives the fallback, not 5.0.
    MemoryStore store;
    store.setInt("i", 5);
    store.setFloat("f", 2.5f);
    store.setString("s", "text");

    EXPECT_EQ(store.getInt("i", -1), 5);
    EXPECT_EQ(store.getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("i", "none"), "none");

    EXPECT_EQ(store.getInt("f", -1), -1);
    EXPECT_EQ(store.getFloat("f", -1.0f), 2.5f);
    EXPECT_EQ(store.getString("f", "none"), "none");

    EXPECT_EQ(store.getInt("s", -1), -1);
    EXPECT_EQ(store.getFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("s", "none"), "text");

    for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(store.hasKey(key)) << key;
}

TEST(MemoryStore, KeysAreCaseSensitiveAndRewritingChangesType) {
    MemoryStore store;
    store.setInt("Kills", 3);
    EXPECT_EQ(store.getInt("kills", -1), -1);
    store.setFloat("Kills", 3.0f);
    EXPECT_EQ(store.getInt("Kills", -1), -1);
    EXPECT_EQ(store.getFloat("Kills"), 3.0f);
}

TEST(MemoryStore, WritingTheHeldValueMarksNothing) {
    MemoryStore store;
    std::vector<StoreChange> changes;
    store.setInt("i", 0); // a new key counts as a change even with the default value
    // NaN never compares equal to itself, so a plain == test would count the second write below as
    // a change.
    store.setFloat("f", std::numeric_limits<float>::quiet_NaN());
    store.setString("s", "");
    EXPECT_EQ(store.changeCount(), 3u);
    store.takeChanges(changes);
    EXPECT_EQ(store.changeCount(), 0u);

    store.setInt("i", 0);
    store.setFloat("f", std::numeric_limits<float>::quiet_NaN()); // same bits: no change
    store.setString("s", "");
    EXPECT_EQ(store.changeCount(), 0u);

    store.setFloat("f", 0.0f);
    store.setFloat("g", 0.0f);
    store.takeChanges(changes);
    // Only the sign bit differs between 0.0 and -0.0, which is enough to mark g. With the type
    // change of i that makes two.
    store.setFloat("g", -0.0f); // another value, though it compares equal
    store.setString("i", "0");  // same key, another type
    EXPECT_EQ(store.changeCount(), 2u);
}

TEST(MemoryStore, ChangesListEachKeyOnceWithItsLatestValue) {
    MemoryStore store;
    store.load("loaded", 9);
    EXPECT_EQ(store.getInt("loaded"), 9);
    EXPECT_EQ(store.changeCount(), 0u);

    // Five writes to one key leave one entry holding the last value, 5.
    for (int i = 1; i <= 5; ++i) store.setInt("counter", i);
    store.setString("name", "a");
    store.setString("name", "b");

    std::vector<StoreChange> changes;
    store.takeChanges(changes);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].key, "counter");
    EXPECT_EQ(std::get<int>(changes[0].value), 5);
    EXPECT_EQ(changes[1].key, "name");
    EXPECT_EQ(std::get<std::string>(changes[1].value), "b");

    store.takeChanges(changes); // nothing new is appended
    EXPECT_EQ(changes.size(), 2u);
    store.setInt("counter", 6);
    store.takeChanges(changes);
    // The vector still holds the two earlier entries, so the new one lands at index 2. The counter
    // is now in it twice, once per take.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(std::get<int>(changes[2].value), 6);
}

} // namespace
