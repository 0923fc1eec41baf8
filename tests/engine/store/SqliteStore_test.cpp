#include "engine/store/SqliteStore.h"

#include "engine/store/SaveLock.h"

#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdio>
#include <grp.h>
#include <unistd.h>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using eng::SqliteStore;
using eng::StoreValue;

/// A second, plain connection to a save file, as another program would open it.
class RawDb {
public:
    // sqlite3_open creates a missing file once something is written, which lets the makers below
    // build databases from nothing.
    explicit RawDb(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
    // Closing also ends any open transaction and drops its locks, so a RawDb in an inner scope
    // blocks the store only until that scope ends.
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    /// Runs constant SQL; returns the first column of the last row, or "error: ...".
    std::string exec(const char* sql) {
        // Stays empty when no statement returns a row, so a successful UPDATE gives "".
        std::string last;
        char* message = nullptr;
        // Called once per result row, across all statements in the string, so the last row wins.
        // Returning anything but 0 would abort the run.
        const auto keep = [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
            return 0;
        };
        if (sqlite3_exec(db_, sql, keep, &last, &message) != SQLITE_OK) {
            last = std::string("error: ") + (message ? message : "?");
            // SQLite allocated the message, so it must be released with its own free function.
            sqlite3_free(message);
        }
        return last;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public ::testing::Test {
protected:
    /// Opens the test's save file and expects success; log lines are collected.
    std::unique_ptr<SqliteStore> open() {
        auto opened = SqliteStore::open(file, sink());
        EXPECT_TRUE(opened.store) << opened.error;
        // An open gives either a store or an error text, not both and not neither.
        EXPECT_EQ(opened.store != nullptr, opened.error.empty());
        return std::move(opened.store);
    }
    eng::LogSink sink() {
        // The sink captures the fixture and locks the log, so lines may arrive from another
        // thread. Stores are locals of the test bodies and so are gone before the fixture is.
        return [this](std::string_view line) {
            const std::lock_guard lock(logMutex);
            log.emplace_back(line);
        };
    }
    std::vector<std::string> logLines() {
        // Hands out a copy made under the lock, so callers can inspect it while the store is still
        // running.
        const std::lock_guard lock(logMutex);
        return log;
    }
    /// Files in the test directory whose name starts with `prefix`.
    std::vector<fs::path> filesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        // Directory order is unspecified. Sorting also puts a moved database ahead of its "-wal"
        // companion, because the shorter name is a prefix of the longer; the tests rely on that
        // when they take the first entry.
        std::sort(found.begin(), found.end());
        return found;
    }

    test::TempDir dir;
    // Initialised from dir, so it must stay declared after it. Tests reassign it to aim open() at
    // another save.
    fs::path file = dir / "save.db";
    std::mutex logMutex;
    std::vector<std::string> log;
};

struct StoredCase {
    const char* key;
    StoreValue value;
};

void write(eng::SettingsStore& store, const StoredCase& c) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The visitor receives a const reference, so T is the decayed type; whatever is
            // neither int nor float goes to setString.
            if constexpr (std::is_same_v<T, int>) store.setInt(c.key, v);
            else if constexpr (std::is_same_v<T, float>) store.setFloat(c.key, v);
            else store.setString(c.key, v);
        },
        c.value);
}

/// The value reads back with its own type (floats bit for bit) and as absent with the others.
void expectStored(const eng::SettingsStore& store, const StoredCase& c) {
    SCOPED_TRACE(c.key);
    if (const auto* i = std::get_if<int>(&c.value)) {
        // The fallbacks 123 and 1.5 occur in none of the stored cases, so getting one back can
        // only mean the key read as absent.
        EXPECT_EQ(store.getInt(c.key, 123), *i);
        EXPECT_EQ(store.getFloat(c.key, 1.5f), 1.5f);
    } else if (const auto* f = std::get_if<float>(&c.value)) {
        // Comparing bits is needed because NaN is unequal to itself and -0.0 equals 0.0; a plain
        // comparison would fail on the first and miss a lost sign on the second.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(c.key, 1.5f)), std::bit_cast<std::uint32_t>(*f));
        EXPECT_EQ(store.getInt(c.key, 123), 123);
    } else {
        EXPECT_EQ(store.getString(c.key, "absent"), std::get<std::string>(c.value));
        EXPECT_EQ(store.getInt(c.key, 123), 123);
    }
}

const std::vector<StoredCase>& storedCases() {
    // Covers the edges of each type. The "nul" value gives its length, 3, because a string built
    // from the bare literal would end at the zero byte; the quotes and SQL in the last case must
    // come back as plain data.
    static const std::vector<StoredCase> cases{
        {"totalcoins", 1250},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"zero", 0},
        {"steer", 2.0f},
        {"tenth", 0.1f},
        {"negzero", -0.0f},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"inf", -std::numeric_limits<float>::infinity()},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"CounterRater1", std::string("5")},
        {"empty", std::string()},
        {"utf8", std::string("v\xc3\xa9lo \xe2\x9c\x93")},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"it's", std::string("'); DROP TABLE settings; --")},
    };
    return cases;
}

TEST_F(SqliteStoreTest, ValuesSurviveReopenWithTheirTypes) {
    {
        auto store = open();
        for (const auto& c : storedCases()) write(*store, c);
        for (const auto& c : storedCases()) expectStored(*store, c); // same frame, before any commit
        store->endFrame();
    } // closing flushes
    auto store = open();
    for (const auto& c : storedCases()) expectStored(*store, c);
    EXPECT_FALSE(store->hasKey("never written"));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SqliteStoreTest, LaterSessionsOverwriteEarlierValues) {
    {
        auto store = open();
        store->setInt("energy", 10);
        store->setInt("changes type", 1);
        store->setString("name", "first");
    }
    {
        auto store = open();
        store->setInt("energy", 7);
        store->setString("changes type", "now text");
        store->flush();
        store->setString("name", "second"); // not handed over by endFrame: the destructor does it
    }
    auto store = open();
    EXPECT_EQ(store->getInt("energy"), 7);
    // The text replaced the integer under the same key, so the integer getter finds nothing and
    // returns its fallback.
    EXPECT_EQ(store->getInt("changes type", -1), -1);
    EXPECT_EQ(store->getString("changes type"), "now text");
    EXPECT_EQ(store->getString("name"), "second");
}

TEST_F(SqliteStoreTest, FlushCommitsToAWriteAheadJournalledFileInMissingDirectories) {
    // Neither parent directory exists yet, so opening has to create both.
    file = dir / "data" / "nitrorider" / "save.db";
    auto store = open();
    ASSERT_TRUE(store);
    store->setInt("select", 3);
    store->endFrame();
    store->flush();

    RawDb raw(file);
    // WAL mode is recorded in the database file, so a separate connection can see what the store
    // chose.
    EXPECT_EQ(raw.exec("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.exec("SELECT type || ':' || value FROM settings WHERE key = 'select'"), "int:3");
}

TEST_F(SqliteStoreTest, UnchangedWritesDoNotTouchTheFile) {
    auto store = open();
    store->setInt("coins", 5);
    store->flush();
    RawDb raw(file);
    // Changes the row behind the store's back as a probe: the store still holds 5 in memory, so if
    // the repeated 5 were written, the 99 would be gone.
    ASSERT_EQ(raw.exec("UPDATE settings SET value = 99 WHERE key = 'coins'"), "");

    store->setInt("coins", 5); // the value it already holds: nothing to save
    store->flush();
    EXPECT_EQ(raw.exec("SELECT value FROM settings WHERE key = 'coins'"), "99");
    store->setInt("coins", 6);
    store->flush();
    EXPECT_EQ(raw.exec("SELECT value FROM settings WHERE key = 'coins'"), "6");
}

/// Builds an unreadable save at the given path.
using FileMaker = std::function<void(const fs::path& file)>;

struct UnreadableCase {
    const char* name;
    FileMaker make;
};

void makeText(const fs::path& file) {
    test::writeFile(file, std::string(3000, 'z') + " not a database");
    // The += appends to the path without a separator, giving SQLite's name for the write-ahead log
    // beside the database.
    test::writeFile(fs::path(file) += "-wal", "a stray journal");
}

/// A real save of several pages, written by the store itself.
void makeStore(const fs::path& file) {
    auto opened = SqliteStore::open(file, [](std::string_view) {});
    ASSERT_TRUE(opened.store);
    // 300 values of 200 bytes make at least 60,000 bytes, over 14 pages of 4096, so the cuts and
    // scribbles below land inside real data. The store closes on return, which flushes it.
    for (int i = 0; i < 300; ++i) opened.store->setString("k" + std::to_string(i), std::string(200, 'a' + i % 26));
}

void makeTruncated(const fs::path& file) {
    makeStore(file);
    // Leaves 12,388 bytes: three whole pages and 100 bytes of the fourth.
    fs::resize_file(file, 3 * 4096 + 100);
}

void makeScribbled(const fs::path& file) {
    makeStore(file);
    std::string bytes = test::readFile(file);
    ASSERT_GT(bytes.size(), 6u * 4096);
    // Overwrites offsets 8192 to 24575, the third to sixth pages, and keeps the header page, so
    // the file still looks like a database at first. The pattern is fixed, which makes a failure
    // repeatable.
    for (std::size_t i = 2 * 4096; i < 6 * 4096; ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
    test::writeFile(file, bytes);
}

void makeForeign(const fs::path& file) {
    RawDb raw(file);
    raw.exec("CREATE TABLE scores (player TEXT, points INT); INSERT INTO scores VALUES ('ana', 3)");
}

void makeOtherColumns(const fs::path& file) {
    RawDb raw(file);
    // The table name matches the store's but the columns don't, so checking for the name alone
    // would not be enough.
    raw.exec("CREATE TABLE settings (name TEXT, amount INT); INSERT INTO settings VALUES ('totalcoins', 3)");
}

/// The right columns, but no key constraint: no upsert could ever write to it.
void makeUnkeyed(const fs::path& file) {
    RawDb raw(file);
    raw.exec(
        "CREATE TABLE settings (key TEXT, type TEXT, value); INSERT INTO settings VALUES ('totalcoins', 'int', 3)");
}

/// SQLite reads a file shorter than one page as an empty database.
void makeEmpty(const fs::path& file) { test::writeFile(file, ""); }
void makeOneByte(const fs::path& file) { test::writeFile(file, "x"); }

/// Cut one byte into its second page: SQLite's check then reports several lines.
void makeCutAt4097(const fs::path& file) {
    makeStore(file);
    fs::resize_file(file, 4097);
}

/// Found by fuzzing the save loader: a header whose schema format number is out of range
/// reads as "unsupported file format", a plain SQL error rather than a corruption code.
void makeBadSchemaFormat(const fs::path& file) {
    makeStore(file);
    std::string bytes = test::readFile(file);
    ASSERT_GT(bytes.size(), 48u);
    // SQLite keeps the schema format number in the four bytes at offset 44, and replacing four
    // with four leaves all other offsets unchanged. The size check above covers the last byte
    // touched, 47.
    bytes.replace(44, 4, "igge");
    test::writeFile(file, bytes);
}

/// Found by fuzzing the save loader: our columns and key, but a check that refuses text
/// values, so every save of a frame that changed a text failed, on every launch.
void makeRefusingStrings(const fs::path& file) {
    RawDb raw(file);
    raw.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL,"
             " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'floatg')), value) WITHOUT ROWID;"
             " INSERT INTO settings VALUES ('totalcoins', 'int', 3)");
}

/// A real save with `bytes` written over its header at `offset`.
FileMaker headerBytes(std::size_t offset, std::string bytes) {
    return [offset, bytes](const fs::path& file) {
        makeStore(file);
        std::string content = test::readFile(file);
        ASSERT_GT(content.size(), 100u);
        content.replace(offset, bytes.size(), bytes);
        test::writeFile(file, content);
    };
}

/// Two rows of a save swapped on their page: every page and row reads, so SQLite's quick
/// check passes, but the keys are no longer in order and a look-up misses them.
void makeRowsOutOfOrder(const fs::path& file) {
    {
        RawDb raw(file);
        raw.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL,"
                 " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value) WITHOUT ROWID;"
                 " WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 99)"
                 " INSERT INTO settings SELECT 'k' || i, 'int', i FROM n");
    }
    std::string content = test::readFile(file);
    const std::size_t first = content.find("k10");
    const std::size_t second = content.find("k11");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    content.replace(first, 3, "k11");
    content.replace(second, 3, "k10");
    test::writeFile(file, content);
    ASSERT_EQ(RawDb(file).exec("PRAGMA quick_check"), "ok");
}

TEST_F(SqliteStoreTest, UnreadableSavesAreMovedAsideAndTheStoreStartsEmpty) {
    const UnreadableCase cases[] = {
        {"text file", makeText},
        {"truncated database", makeTruncated},
        {"scribbled pages", makeScribbled},
        {"foreign tables", makeForeign},
        {"other columns", makeOtherColumns},
        {"no key constraint", makeUnkeyed},
        {"empty file", makeEmpty},
        {"one byte", makeOneByte},
        {"cut at 4097 bytes", makeCutAt4097},
        {"schema format out of range", makeBadSchemaFormat},
        {"text values refused", makeRefusingStrings},
        {"rows out of order", makeRowsOutOfOrder},
        // The header's write version above 2 makes SQLite open the file read-only: the
        // game's own save with that one byte changed, as found, and other values of it.
        {"write version 6", headerBytes(18, "\x06")},
        {"write version 3", headerBytes(18, "\x03")},
        {"write version 255", headerBytes(18, "\xff")},
        {"read version 3", headerBytes(19, "\x03")},
        {"read version 255", headerBytes(19, "\xff")},
        {"page size 0", headerBytes(16, std::string("\x00\x00", 2))},
        {"page size 768", headerBytes(16, std::string("\x03\x00", 2))},
        {"page size 256", headerBytes(16, std::string("\x01\x00", 2))},
        {"page size 8192 on 4096-byte pages", headerBytes(16, std::string("\x20\x00", 2))},
        {"page size 65536 on 4096-byte pages", headerBytes(16, std::string("\x00\x01", 2))},
        {"reserved space 1", headerBytes(20, "\x01")},
        {"reserved space 32", headerBytes(20, "\x20")},
        {"reserved space 255", headerBytes(20, "\xff")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        file = dir / (std::string(c.name) + ".db");
        c.make(file);
        const std::string original = test::readFile(file);
        const std::string originalWal = test::readFile(fs::path(file) += "-wal");
        log.clear();

        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->hasKey("totalcoins"));
        EXPECT_FALSE(store->hasKey("k1"));
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("moved it to"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find_first_of("\r\n"), std::string::npos) << lines[0];

        const auto aside = filesStartingWith(file.filename().string() + ".corrupt-");
        ASSERT_FALSE(aside.empty());
        EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];
        EXPECT_EQ(test::readFile(aside[0]), original);
        if (!originalWal.empty()) { // the journal went with its database
            EXPECT_EQ(test::readFile(fs::path(aside[0]) += "-wal"), originalWal);
            EXPECT_NE(test::readFile(fs::path(file) += "-wal"), originalWal);
        }

        store->setInt("totalcoins", 40);
        store.reset();
        store = open();
        EXPECT_EQ(store->getInt("totalcoins"), 40);
        EXPECT_EQ(logLines().size(), 1u);
    }
}

TEST_F(SqliteStoreTest, AMovedAsideSaveIsNeverOverwritten) {
    std::vector<std::string> contents;
    for (int round = 0; round < 3; ++round) {
        contents.push_back("garbage number " + std::to_string(round) + std::string(200, '#'));
        test::writeFile(file, contents.back());
        auto store = open();
        // The store closes at the end of each round, and the next round writes garbage over the
        // new save, forcing another move.
        ASSERT_TRUE(store);
    }
    const auto aside = filesStartingWith("save.db.corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> found;
    for (const auto& f : aside) found.push_back(test::readFile(f));
    std::sort(found.begin(), found.end());
    // The contents differ first in the round digit and were added in rising order, so they are
    // already sorted and need no sort of their own.
    EXPECT_EQ(found, contents);
}

TEST_F(SqliteStoreTest, ASaveThatCannotBeUsedIsLeftAlone) {
    {
        auto store = open();
        store->setInt("totalcoins", 77);
    }
    {
        // Another program holds the file exclusively: a busy save is not a broken one.
        RawDb other(file);
        // The trailing SELECT proves the lock was taken: sqlite3_exec stops at the first error, so
        // "1" comes back only if BEGIN EXCLUSIVE succeeded.
        ASSERT_EQ(other.exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT 1"), "1");
        auto opened = SqliteStore::open(file, sink());
        EXPECT_FALSE(opened.store);
        EXPECT_NE(opened.error.find(file.string()), std::string::npos) << opened.error;
    }
    {
        file = dir / "a directory";
        fs::create_directory(file);
        auto opened = SqliteStore::open(file, sink());
        EXPECT_FALSE(opened.store);
        EXPECT_FALSE(opened.error.empty());
        EXPECT_TRUE(fs::is_directory(file));
    }
    EXPECT_TRUE(filesStartingWith("save.db.corrupt-").empty());
    EXPECT_TRUE(filesStartingWith("a directory.corrupt-").empty());
    EXPECT_TRUE(logLines().empty());
    // Points back at the first save, whose 77 must have survived the refused open.
    file = dir / "save.db";
    EXPECT_EQ(open()->getInt("totalcoins"), 77);
}

/// Opens `file` in a child process as a user without rights to the test's files (root may
/// write any file, and tests often run as root), and ends it with status 0 when the open
/// failed and its error is printed on standard error, else 1.
[[noreturn]] void openWithoutRootRights(const fs::path& file) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        std::_Exit(2);
    auto opened =
        SqliteStore::open(file, [](std::string_view line) { std::fprintf(stderr, "log: %s\n", line.data()); });
    std::fprintf(stderr, "%s\n", opened.error.c_str());
    std::_Exit(opened.store ? 1 : 0);
}

TEST_F(SqliteStoreTest, AReadOnlySaveOrFolderIsLeftAloneWithItsReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fs::permissions(dir.path(), fs::perms::all);
    {
        auto store = open();
        store->setInt("totalcoins", 77);
    }
    const std::string saved = test::readFile(file);
    fs::permissions(eng::SaveLock::lockFileOf(file), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EXIT(openWithoutRootRights(file), ::testing::ExitedWithCode(0), "the save file is read-only");
    EXPECT_EQ(test::readFile(file), saved);

    // A writable save in a folder that is not: SQLite cannot make its journal there.
    fs::permissions(file, fs::perms::all);
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EXIT(openWithoutRootRights(file), ::testing::ExitedWithCode(0), "readonly database");
    fs::permissions(dir.path(), fs::perms::all);
    EXPECT_EQ(test::readFile(file), saved);
    EXPECT_TRUE(filesStartingWith("save.db.corrupt-").empty());
    EXPECT_EQ(open()->getInt("totalcoins"), 77);
}

TEST_F(SqliteStoreTest, StoredValuesOfTheWrongKindReadAsAbsentAndStayInTheFile) {
    {
        auto store = open();
        store->setInt("good", 1);
    }
    {
        RawDb raw(file);
        // 5000000000 is above the int limit of 2147483647, and the other two rows hold a value
        // whose storage kind doesn't match their type column.
        raw.exec("INSERT INTO settings VALUES ('too big', 'int', 5000000000), ('text as int', 'int', 'seven'),"
                 " ('blob text', 'string', x'00ff')");
    }
    auto store = open();
    EXPECT_EQ(store->getInt("good"), 1);
    EXPECT_FALSE(store->hasKey("too big"));
    EXPECT_FALSE(store->hasKey("text as int"));
    EXPECT_FALSE(store->hasKey("blob text"));
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ignored 3"), std::string::npos) << lines[0];
    store.reset();
    // One good row plus the three ignored ones: loading skips bad rows without deleting them. The
    // store is closed first, so its final flush is covered too.
    EXPECT_EQ(RawDb(file).exec("SELECT count(*) FROM settings"), "4");
}

TEST_F(SqliteStoreTest, FailedWritesStayInMemoryAndAreRetried) {
    auto store = open();
    store->setInt("totalcoins", 1);
    store->flush();
    {
        RawDb other(file);
        // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so the
        // store's flushes below are sure to meet it.
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE; SELECT 1"), "1"); // holds the write lock
        store->setInt("totalcoins", 2);
        store->flush(); // gives up after the busy timeout
        store->setInt("energy", 10);
        store->flush();
        // Reads are answered from memory, so a failed save doesn't take the player's values back.
        EXPECT_EQ(store->getInt("totalcoins"), 2);
        EXPECT_EQ(store->getInt("energy"), 10);
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u); // one line for the whole run of failures
        EXPECT_NE(lines[0].find("could not save"), std::string::npos) << lines[0];
    }
    // No setter runs before this flush, so it must still know that both keys are unsaved.
    store->flush(); // the lock is gone: the kept values are written now
    RawDb raw(file);
    EXPECT_EQ(raw.exec("SELECT value FROM settings WHERE key = 'totalcoins'"), "2");
    EXPECT_EQ(raw.exec("SELECT value FROM settings WHERE key = 'energy'"), "10");
}

} // namespace
