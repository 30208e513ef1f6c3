#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace tb {

// Small persistent key-value settings: ints, floats and strings.
// A missing key, or a key that holds another type, reads the fallback: getInt
// on a float key does not round, and getFloat on an int key does not convert,
// so a value written as one type is never read back silently changed. Setting
// a key with another type replaces its value and type.
// Floats must be finite: a NaN or infinite value is refused with a warning
// and the key keeps what it had. Strings are stored as UTF-8; invalid bytes
// are replaced by U+FFFD when set, so what is read back is what is saved.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual float getFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, std::string fallback = "") const = 0;

    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;

    // The whole store as one JSON object: ints as JSON integers, floats as
    // JSON floats, strings as strings.
    virtual nlohmann::json snapshot() const = 0;
};

// Keeps the values in memory only.
class MemorySettingsStore : public SettingsStore {
public:
    MemorySettingsStore() = default;

    int getInt(const std::string& key, int fallback = 0) const override;
    float getFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string getString(const std::string& key, std::string fallback = "") const override;

    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;

    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;

    nlohmann::json snapshot() const override;

protected:
    // Called after every write, deleteKey and deleteAll; `changed` tells
    // whether the values differ from before.
    virtual void afterWrite(bool /*changed*/) {}

    nlohmann::json values_ = nlohmann::json::object();
};

// Settings kept in `settings.json` inside a folder, written durably on every
// change: the new content goes to `settings.json.tmp`, is synced, renamed over
// the old file, and the folder is synced, so a kill at any moment leaves either
// the old or the new file.
//
// Floats are saved as JSON floats (1.0 is written "1.0"), so every value reads
// back with the type it was written with.
//
// At start, a file that cannot be read as a JSON object is moved aside to
// `settings.corrupt` (replacing an older one), one error line is logged and the
// store starts empty. An object with some unsupported entries keeps its valid
// entries; the original is first copied to `settings.corrupt`. When the
// unreadable file cannot be set aside, the store never writes, so the only copy
// is not overwritten. A stale `settings.json.tmp` is removed. A leading UTF-8
// byte-order mark is accepted.
//
// An empty folder path (no data folder could be resolved) gives a store that
// logs one error and keeps its values in memory only; lastWriteFailed() is
// true after every change.
//
// A failed write (disk full, folder gone) leaves the old file as it was; the
// value still changes in memory, the failure is logged and lastWriteFailed()
// is true until a later write succeeds.
class FileSettingsStore : public MemorySettingsStore {
public:
    explicit FileSettingsStore(std::filesystem::path folder);

    bool lastWriteFailed() const { return lastWriteFailed_; }
    const std::filesystem::path& filePath() const { return file_; }

private:
    void load();
    void afterWrite(bool changed) override;
    // settings.corrupt, else settings.corrupt.2, .3, ...: the first name not
    // taken; "" when a hundred are.
    std::string freeCorruptName() const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool dirty_ = false;            // memory differs from the file
    bool writesBlocked_ = false;    // no folder, or an unreadable file could not be set aside
    bool lastWriteFailed_ = false;
};

}  // namespace tb
