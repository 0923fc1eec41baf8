/*
 * Answers typed reads from one hash map and records which entries later writes alter. The setters
 * go through slot to find or create an entry, return early when it already holds the same value,
 * and otherwise store the value and call markChanged. Tables take the same path, joined into one
 * string under a key derived from their name. takeChanges then drains the list of changed entries,
 * while load fills the map without touching that list.
 */
#include "engine/store/MemoryStore.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "engine/store/StoreTable.h"

namespace eng {

const StoreValue* MemoryStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second.value;
}

int MemoryStore::getInt(std::string_view key, int fallback) const {
    const auto* v = find(key);
    // get_if yields null on a type mismatch and nothing is converted, so a stored float 2.0 reads
    // here as the fallback.
    const auto* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : fallback;
}

float MemoryStore::getFloat(std::string_view key, float fallback) const {
    const auto* v = find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string MemoryStore::getString(std::string_view key, std::string_view fallback) const {
    const auto* v = find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

bool MemoryStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

MemoryStore::Map::value_type& MemoryStore::slot(std::string_view key, bool& created) {
    auto it = values_.find(key);
    created = it == values_.end();
    if (created) it = values_.emplace(std::string(key), Entry{}).first;
    return *it;
}

void MemoryStore::markChanged(Map::value_type& item) {
    // The flag mirrors membership in changed_, which keeps an entry from being listed twice.
    if (item.second.changed) return;
    item.second.changed = true;
    changed_.push_back(&item);
}

void MemoryStore::setInt(std::string_view key, int value) {
    bool created = false;
    auto& item = slot(key, created);
    const auto* old = std::get_if<int>(&item.second.value);
    // A new entry starts as int 0, the variant's first alternative, so without the created test,
    // setting an absent key to 0 would return here unmarked and never be handed on.
    if (!created && old && *old == value) return;
    item.second.value = value;
    markChanged(item);
}

void MemoryStore::setFloat(std::string_view key, float value) {
    bool created = false;
    auto& item = slot(key, created);
    const auto* old = std::get_if<float>(&item.second.value);
    if (!created && old && std::bit_cast<std::uint32_t>(*old) == std::bit_cast<std::uint32_t>(value)) return;
    item.second.value = value;
    markChanged(item);
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
    bool created = false;
    auto& item = slot(key, created);
    if (auto* old = std::get_if<std::string>(&item.second.value)) {
        if (!created && *old == value) return;
        old->assign(value); // keeps the text's buffer
    } else {
        item.second.value = std::string(value);
    }
    markChanged(item);
}

std::vector<std::string> MemoryStore::getRows(std::string_view name) const {
    if (!store_table::validName(name)) return {};
    const auto* v = find(store_table::keyOf(name));
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? store_table::split(*s) : std::vector<std::string>{};
}

bool MemoryStore::setRows(std::string_view name, const std::vector<std::string>& rows) {
    if (!store_table::validName(name)) return false;
    const std::optional<std::string> joined = store_table::join(rows);
    // Joining comes before any write, so refused rows leave the stored table as it was.
    if (!joined) return false;
    setString(store_table::keyOf(name), *joined);
    return true;
}

void MemoryStore::load(std::string_view key, StoreValue value) {
    bool created = false;
    slot(key, created).second.value = std::move(value);
}

void MemoryStore::takeChanges(std::vector<StoreChange>& out) {
    for (auto* item : changed_) {
        // Copied, not moved, because the map goes on answering reads with this value.
        out.push_back(StoreChange{item->first, item->second.value});
        // Left set, this flag would make markChanged skip the entry's next change.
        item->second.changed = false;
    }
    changed_.clear();
}

} // namespace eng
