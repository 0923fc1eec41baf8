// Tables of the settings store: rows kept in a table of their own in the save file, beside
// the typed values, written whole with the frame's other changes.
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTable.h"

#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Opens its own connection and returns the first column of the query's first row as text, or
// "error" when the open, the prepare or the step yields no row. That column must not be NULL,
// since a string cannot be built from a null pointer; count(*) always gives a number.
std::string count(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string out = "error";
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Finalized before the close, because sqlite3_close refuses while a statement is open. The
        // text was already copied into `out`, as SQLite frees its buffer here.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
}

TEST(StoreTable, NamesAreCheckedAndRowsRoundTrip) {
    for (const char* bad : {"", "settings", "9lives", "Road", "a b", "x\"; DROP TABLE settings; --",
                            "a_name_that_is_far_too_long_to_keep"})
        EXPECT_FALSE(eng::store_table::validName(bad)) << bad;
    EXPECT_TRUE(eng::store_table::validName("road_network"));
    eng::MemoryStore store;
    EXPECT_TRUE(store.getRows("road_network").empty());
    // The empty middle row has to come back as a row of its own, not be dropped.
    const Rows rows{"node 1 0 2", "", "road 0 0 1"};
    EXPECT_TRUE(store.setRows("road_network", rows));
    EXPECT_EQ(store.getRows("road_network"), rows);
    // A row holding a line break is refused, and the refused call must leave the earlier three
    // rows in place.
    EXPECT_FALSE(store.setRows("road_network", {"two\nlines"}));
    EXPECT_FALSE(store.setRows("Bad Name", rows));
    EXPECT_EQ(store.getRows("road_network"), rows);
    EXPECT_FALSE(store.hasKey("road_network")); // a table is not a value
}

TEST(StoreTable, KeptInItsOwnTableAcrossReopensAndReplacedWhole) {
    test::TempDir dir;
    const auto file = dir / "save.db";
    {
        auto opened = eng::SqliteStore::open(file);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt("totalcoins", 5);
        EXPECT_TRUE(opened.store->setRows("road_network", {"a", "b", "c"}));
        opened.store->flush();
        // No flush follows: closing the store at the end of the block has to write this. Going
        // from three rows to two shows replacement, as a leftover "c" would make the count below
        // 3.
        EXPECT_TRUE(opened.store->setRows("road_network", {"d", "e"}));
    }
    EXPECT_EQ(count(file, "SELECT count(*) FROM road_network"), "2");
    EXPECT_EQ(count(file, "SELECT count(*) FROM settings"), "1");
    auto opened = eng::SqliteStore::open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->getRows("road_network"), (Rows{"d", "e"}));
    EXPECT_EQ(opened.store->getInt("totalcoins"), 5);
    EXPECT_TRUE(opened.store->getRows("other").empty());
}

TEST(StoreTable, ASaveWithoutTheTableOrWithAStrangeOneOpensAsBefore) {
    test::TempDir dir;
    const auto file = dir / "save.db";
    {
        auto opened = eng::SqliteStore::open(file);
        ASSERT_TRUE(opened.store);
        opened.store->setInt("totalcoins", 7);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE odd (x, y, z); INSERT INTO odd VALUES (1, 2, 3);", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    // The extra table must not make the save count as unreadable: a store started afresh would
    // have lost the 7.
    auto opened = eng::SqliteStore::open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->getInt("totalcoins"), 7);
    EXPECT_TRUE(opened.store->getRows("road_network").empty());
    // The table exists and holds a row, but its three columns are not the store's layout, so it
    // reads as no rows.
    EXPECT_TRUE(opened.store->getRows("odd").empty());
}

} // namespace
