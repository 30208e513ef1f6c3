#pragma once
// The list file's text: an object whose one key "Items" holds the records,
// written compact on one line, keys in field order:
//   {"Items":[{"DrawingName":"D_12202026_031500.png","DrawingNumber":1}]}
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/creative/drawing/input_entry.h"

namespace tb {

class JsonHelper {
public:
    static std::string ToJson(std::span<const InputEntry> items);
    // The records of the text, in order. Text that is not such an object, a
    // non-array "Items", and records whose fields are missing or of another
    // type are skipped; `damaged` (when given) tells whether anything was.
    static std::vector<InputEntry> FromJson(std::string_view text, bool* damaged = nullptr);
};

}  // namespace tb
