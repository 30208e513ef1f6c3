#pragma once
// One saved drawing as the gallery lists it: the picture's file name inside
// the app's data folder and the drawing counter's value when it was saved.
#include <string>
#include <utility>

#include "engine/core/json_codec.h"

namespace tb {

struct InputEntry {
    std::string DrawingName;  // e.g. D_12202026_031500.png
    int DrawingNumber = 0;

    InputEntry() = default;
    InputEntry(std::string name, int number) : DrawingName(std::move(name)), DrawingNumber(number) {}
    friend bool operator==(const InputEntry&, const InputEntry&) = default;
};

// The driver reads the list as [{"DrawingName", "DrawingNumber"}, ...].
template <>
struct JsonCodec<InputEntry> {
    static Json write(const InputEntry& e, const ReflectContext&) {
        return Json{{"DrawingName", e.DrawingName}, {"DrawingNumber", e.DrawingNumber}};
    }
    static bool read(const Json&, InputEntry&, const ReflectContext&) { return false; }  // written by saving only
};

}  // namespace tb
