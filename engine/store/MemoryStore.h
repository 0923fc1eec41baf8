#pragma once
// The settings store kept in memory: the store tests use, and the cache that answers every
// read of the SQLite store.
#include "engine/store/SettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {

/// One typed stored value: a 32-bit integer, a float or a text.
using StoreValue = std::variant<int, float, std::string>;

/// A key and the value it was last set to, handed from the cache to persistent storage.
struct StoreChange {
    std::string key;
    StoreValue value;
};

/// Typed values in a hash map with heterogeneous string_view lookup (no allocation on
/// reads). Every set that changes a value marks its key as changed until takeChanges; floats
/// compare bit for bit, so writing the same NaN again is no change and -0.0 replaces 0.0.
/// Not thread-safe: one thread (the main thread) uses it.
class MemoryStore final : public SettingsStore {
public:
    MemoryStore() = default;
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;
    MemoryStore(MemoryStore&&) = default;
    MemoryStore& operator=(MemoryStore&&) = default;

    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const override;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0.0f) const override;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    [[nodiscard]] bool hasKey(std::string_view key) const override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    /// A table is one text under its reserved key (StoreTable.h).
    [[nodiscard]] std::vector<std::string> getRows(std::string_view name) const override;
    bool setRows(std::string_view name, const std::vector<std::string>& rows) override;

    /// Stores a value read back from persistent storage: it is not marked as changed.
    void load(std::string_view key, StoreValue value);
    /// Appends every changed key with its current value to `out` (reusing its capacity) and
    /// clears the marks. Each key appears once, however often it changed.
    void takeChanges(std::vector<StoreChange>& out);
    /// Number of keys changed since the last takeChanges.
    [[nodiscard]] std::size_t changeCount() const { return changed_.size(); }
    /// Number of keys holding a value.
    [[nodiscard]] std::size_t size() const { return values_.size(); }

private:
    struct Entry {
        StoreValue value;
        bool changed = false;
    };
    /// Hashes std::string and std::string_view alike, so finds take a string_view. FNV-1a,
    /// inline: keys are short words read every frame, where a library call costs more than
    /// the few bytes it hashes.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            std::uint64_t h = 14695981039346656037ull;
            for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            return static_cast<std::size_t>(h);
        }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    [[nodiscard]] const StoreValue* find(std::string_view key) const;
    /// Finds or creates the key's entry; `created` tells which.
    Map::value_type& slot(std::string_view key, bool& created);
    void markChanged(Map::value_type& item);

    Map values_;
    /// Entries changed since the last takeChanges; map nodes never move, and no key is ever
    /// erased, so the pointers stay valid.
    std::vector<Map::value_type*> changed_;
};

} // namespace eng
