/*
 * Applies the shared value rules to one JSON object held in memory. Every set or delete passes its
 * changed flag to afterWrite, the hook through which a subclass such as FileSettingsStore saves
 * the values.
 */
#include "platform/settings_store.h"
#include "platform/settings_values.h"

namespace tb {

namespace sv = settings_values;

int MemorySettingsStore::getInt(const std::string& key, int fallback) const {
    return sv::readInt(values_, key, fallback);
}
float MemorySettingsStore::getFloat(const std::string& key, float fallback) const {
    return sv::readFloat(values_, key, fallback);
}
std::string MemorySettingsStore::getString(const std::string& key, std::string fallback) const {
    return sv::readString(values_, key, std::move(fallback));
}

// The hook runs even when nothing changed; FileSettingsStore uses that to retry a save that failed
// earlier.
void MemorySettingsStore::setInt(const std::string& key, int value) { afterWrite(sv::writeInt(values_, key, value)); }
void MemorySettingsStore::setFloat(const std::string& key, float value) { afterWrite(sv::writeFloat(values_, key, value)); }
void MemorySettingsStore::setString(const std::string& key, const std::string& value) {
    afterWrite(sv::writeString(values_, key, value));
}

// True for a value of any type, so a getter of another type may still return its fallback.
bool MemorySettingsStore::hasKey(const std::string& key) const { return values_.contains(key); }
void MemorySettingsStore::deleteKey(const std::string& key) { afterWrite(sv::erase(values_, key)); }
void MemorySettingsStore::deleteAll() { afterWrite(sv::eraseAll(values_)); }

nlohmann::json MemorySettingsStore::snapshot() const { return values_; }

}  // namespace tb
