#pragma once
// Touch records read and write as a JSON object of their fields. A record
// lists its fields once, in a static visit(record, f) that calls
// f("name", field) for each, and declares its codec as
//   template <> struct JsonCodec<Record> : GestureRecordCodec<Record> {};
#include <string>
#include <type_traits>

#include "engine/core/handle_codec.h"
#include "engine/core/json_codec.h"

namespace tb {

template <class Record>
struct GestureRecordCodec {
    static Json write(const Record& record, const ReflectContext& ctx) {
        Json out = Json::object();
        Record::visit(record, [&](const char* name, const auto& field) {
            out[name] = JsonCodec<std::remove_cvref_t<decltype(field)>>::write(field, ctx);
        });
        return out;
    }
    // Fields missing from the object keep their values; a value that does
    // not fit its field leaves the whole record unchanged.
    static bool read(const Json& j, Record& out, const ReflectContext& ctx) {
        if (!j.is_object()) return false;
        Record record = out;
        bool fits = true;
        Record::visit(record, [&](const char* name, auto& field) {
            const auto it = j.find(name);
            if (it != j.end() && !JsonCodec<std::remove_cvref_t<decltype(field)>>::read(*it, field, ctx)) fits = false;
        });
        if (!fits) return false;
        out = record;
        return true;
    }
};

}  // namespace tb
