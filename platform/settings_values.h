#pragma once

// Value rules shared by the settings stores; not for use outside them.
// `values` is always a JSON object of key to int, float or string.

#include <string>

#include <nlohmann/json.hpp>

namespace tb::settings_values {

int readInt(const nlohmann::json& values, const std::string& key, int fallback);
float readFloat(const nlohmann::json& values, const std::string& key, float fallback);
std::string readString(const nlohmann::json& values, const std::string& key, std::string fallback);

// Each returns whether the values changed.
bool writeInt(nlohmann::json& values, const std::string& key, int value);
bool writeFloat(nlohmann::json& values, const std::string& key, float value);
bool writeString(nlohmann::json& values, const std::string& key, const std::string& value);
bool erase(nlohmann::json& values, const std::string& key);
bool eraseAll(nlohmann::json& values);

// The supported entries of `document` (ints in range, finite floats in range,
// strings), and how many entries were left out. A non-object document yields
// no entries and counts as one unsupported entry.
struct Loaded {
    nlohmann::json values = nlohmann::json::object();
    int unsupported = 0;
};
Loaded keepSupported(const nlohmann::json& document);

}  // namespace tb::settings_values
