/*
 * Converts between saved drawing records and the list file's JSON text. Reading is tolerant: a bad
 * record is skipped and flagged while the good ones around it survive, and no malformed text
 * throws.
 */
#include "games/creative/drawing/json_helper.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace tb {
namespace {

// The library reports unsigned numbers as integers too, so they are tested first, in their own
// type. 3000000000 is refused rather than wrapped, and 1.5 is refused as no integer.
bool fitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const long long n = v.get<long long>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

}  // namespace

std::string JsonHelper::ToJson(std::span<const InputEntry> items) {
    // ordered_json keeps keys in the order they are inserted.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const InputEntry& e : items) list.push_back({{"DrawingName", e.DrawingName}, {"DrawingNumber", e.DrawingNumber}});
    const nlohmann::ordered_json wrapper = {{"Items", std::move(list)}};
    // Names are checked file names, so nothing needs replacing; replace keeps a stray byte from throwing.
    return wrapper.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<InputEntry> JsonHelper::FromJson(std::string_view text, bool* damaged) {
    bool bad = false;
    std::vector<InputEntry> items;
    // The last argument turns parse exceptions off; broken text gives a discarded value, which is
    // not an object and so counts as damaged below.
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    const auto list = doc.is_object() ? doc.find("Items") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        bad = true;
    } else {
        for (const nlohmann::json& record : *list) {
            const auto name = record.is_object() ? record.find("DrawingName") : record.end();
            const auto number = record.is_object() ? record.find("DrawingNumber") : record.end();
            if (!record.is_object() || name == record.end() || number == record.end() || !name->is_string() ||
                !fitsInt(*number)) {
                bad = true;
                continue;
            }
            items.emplace_back(name->get<std::string>(), number->get<int>());
        }
    }
    if (damaged) *damaged = bad;
    return items;
}

}  // namespace tb
