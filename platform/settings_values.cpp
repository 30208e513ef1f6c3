/*
 * Holds the type and range rules for settings stored in a JSON object. Readers return the fallback
 * unless the stored type matches, and writers report whether anything changed, so a store can skip
 * needless saves. keepSupported filters a parsed document first, and the readers rely on that:
 * they convert without checking ranges again.
 */
#include "platform/settings_values.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/log.h"

namespace tb::settings_values {
namespace {

using nlohmann::json;

const json* find(const json& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

// Invalid UTF-8 would make the file unwritable, so it is replaced up front.
std::string validUtf8(const std::string& text) {
    // Dumping replaces the invalid bytes, and parsing the result undoes the quoting and escapes.
    std::string quoted = json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    return json::parse(quoted).get<std::string>();
}

bool fitsInt(const json& v) {
    // Tested first because is_number_integer is also true for unsigned values, and a huge one read
    // as int64 could turn negative. 3000000000 is rejected here, being above 2147483647.
    if (v.is_number_unsigned()) {
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}

bool fitsFloat(const json& v) {
    if (!v.is_number_float()) return false;
    double d = v.get<double>();
    // 1e300 is a finite double but too large for a float, so it does not fit.
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace

int readInt(const json& values, const std::string& key, int fallback) {
    const json* v = find(values, key);
    return v && v->is_number_integer() ? v->get<int>() : fallback;
}

float readFloat(const json& values, const std::string& key, float fallback) {
    const json* v = find(values, key);
    return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : fallback;
}

std::string readString(const json& values, const std::string& key, std::string fallback) {
    const json* v = find(values, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

bool writeInt(json& values, const std::string& key, int value) {
    const json* old = find(values, key);
    // The type is compared too: writing int 1 over a float 1.0 is a change.
    if (old && old->is_number_integer() && old->get<int>() == value) return false;
    values[key] = value;
    return true;
}

bool writeFloat(json& values, const std::string& key, float value) {
    if (!std::isfinite(value)) {
        logWarning("settings: refused a non-finite float for key \"" + key + "\"");
        return false;
    }
    const json* old = find(values, key);
    if (old && old->is_number_float() && static_cast<float>(old->get<double>()) == value) return false;
    values[key] = static_cast<double>(value);
    return true;
}

bool writeString(json& values, const std::string& key, const std::string& value) {
    // Cleaned before comparing, or setting the same invalid text twice would count as a change
    // each time.
    std::string text = validUtf8(value);
    const json* old = find(values, key);
    if (old && old->is_string() && old->get_ref<const std::string&>() == text) return false;
    values[key] = std::move(text);
    return true;
}

bool erase(json& values, const std::string& key) { return values.erase(key) > 0; }

bool eraseAll(json& values) {
    if (values.empty()) return false;
    values = json::object();
    return true;
}

Loaded keepSupported(const json& document) {
    Loaded loaded;
    if (!document.is_object()) {
        loaded.unsupported = 1;
        return loaded;
    }
    for (const auto& [key, v] : document.items()) {
        if (fitsInt(v)) {
            loaded.values[key] = v.get<int>();
        } else if (fitsFloat(v)) {
            // Rounded to float precision, so the stored value equals what readFloat returns.
            loaded.values[key] = static_cast<double>(static_cast<float>(v.get<double>()));
        } else if (v.is_string()) {
            loaded.values[key] = v;
        } else {
            // Booleans, nulls, arrays, nested objects and out-of-range numbers end up here:
            // {"a":1,"b":true,"c":1e300} keeps one entry and counts two.
            ++loaded.unsupported;
        }
    }
    return loaded;
}

}  // namespace tb::settings_values
