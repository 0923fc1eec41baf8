#pragma once
// The settings store: the game's persistent key-value store.
//
// Reads answer from memory. A key holds one typed value; reading it with another type
// than it was written with reads as absent (the default). Writing the value a key already
// holds changes nothing. Changed values reach persistent storage later (see endFrame).
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// The stored 32-bit integer, or `fallback` when absent or stored with another type.
    [[nodiscard]] virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    /// The stored float, or `fallback` when absent or stored with another type.
    [[nodiscard]] virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    /// The stored text, or `fallback` when absent or stored with another type.
    [[nodiscard]] virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
    /// True when the key holds a value of any type.
    [[nodiscard]] virtual bool hasKey(std::string_view key) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    /// The rows of table `name` (StoreTable.h), in order; none when it holds none. A store
    /// without tables (a test's stand-in) keeps none.
    [[nodiscard]] virtual std::vector<std::string> getRows(std::string_view name) const {
        (void)name;
        return {};
    }
    /// Replaces the rows of table `name`; they reach the disk with the frame's other changes.
    /// False, and nothing changed, for an invalid name or a row holding a line break.
    virtual bool setRows(std::string_view name, const std::vector<std::string>& rows) {
        (void)name;
        (void)rows;
        return false;
    }

    /// Called once at the end of every frame: hands the frame's changed values to
    /// persistent storage without waiting for the disk.
    virtual void endFrame() {}
    /// Blocks until every change so far is on disk (called at exit).
    virtual void flush() {}
};

} // namespace eng
