/*
 * Checks the stored-key table and the numbered key functions against literal expectations. One
 * helper walks the table and reads each key by its declared type, so the memory and SQLite stores
 * face the same check. The remaining tests need no store.
 */
#include "game/state/StoredKeys.h"

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::keys::KeyType;

/// A fresh installation reads 0, 0.0 or the empty text for every key.
void expectAllDefaults(const eng::SettingsStore& store) {
    for (const auto& info : game::keys::kAllKeys) {
        SCOPED_TRACE(std::string(info.key));
        // Proves the default read below comes from an absent key, not from a stored zero.
        EXPECT_FALSE(store.hasKey(info.key));
        switch (info.type) {
        case KeyType::Int: EXPECT_EQ(store.getInt(info.key), 0); break;
        case KeyType::Float: EXPECT_EQ(store.getFloat(info.key), 0.0f); break;
        case KeyType::String: EXPECT_EQ(store.getString(info.key), ""); break;
        }
    }
}

TEST(StoredKeys, AFreshStoreReadsEveryDefault) {
    expectAllDefaults(eng::MemoryStore{});
    // Declared before the store, so the store is destroyed first, while the directory object still
    // exists.
    test::TempDir dir;
    auto opened = eng::SqliteStore::open(dir / "save.db");
    // ASSERT leaves the test on failure, so the null store is not dereferenced below.
    ASSERT_TRUE(opened.store) << opened.error;
    expectAllDefaults(*opened.store);
}

TEST(StoredKeys, TheTableListsEachKeyOnce) {
    std::set<std::string_view> seen;
    for (const auto& info : game::keys::kAllKeys) {
        EXPECT_FALSE(info.key.empty());
        // insert reports false in second for a repeat, and the message names that key.
        EXPECT_TRUE(seen.insert(info.key).second) << info.key;
    }
    EXPECT_EQ(seen.size(), 48u); // the 40 keys of the game, four player settings, three for accessibility, ghosts off
}

TEST(StoredKeys, NumberedKeys) {
    using namespace game::keys;
    struct Case {
        // A view owns no text, so what it points to must outlive the call that returned it.
        std::string_view got;
        std::string_view expected;
    };
    const Case cases[] = {
        {kBought(0), "0bought"},
        {kBought(1), ""},
        {kBought(2), "2bought"},
        {kBought(7), "7bought"},
        {kBought(-1), ""},
        {kBought(8), ""},
        {kLevelUnlocked(1), ""},
        {kLevelUnlocked(2), "level2"},
        {kLevelUnlocked(7), "level7"},
        {kLevelUnlocked(8), ""},
        {kPassed(1), ""},
        {kPassed(2), "passed2"},
        {kPassed(7), "passed7"},
        {kPassed(8), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

} // namespace
