#pragma once
// One layer turn as the history and move sequences record it, and the
// reader of move-sequence text ("R2 (U F')2"). No engine types.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/puzzle/rubik/rules/rubik_axes.h"

namespace tb {

struct RotateActionInfo {
    AxisName axis = AxisName::X;
    std::vector<std::int32_t> floor;  // layer indices along the axis; usually one
    float angle = 0.0f;               // degrees; +-90 in practice

    bool operator==(const RotateActionInfo&) const = default;

    RotateActionInfo Copy() const { return *this; }
    static std::vector<RotateActionInfo> CopyList(const std::vector<RotateActionInfo>& list) { return list; }
    // Negates every angle, then reverses the order in place: the inverse sequence.
    static void ReverseRotateActionInfoList(std::vector<RotateActionInfo>& list);

    // Reads a move sequence with rFace, uFace and fFace as the right, up and
    // front axes. Spaces are ignored. Letters R L U D F B turn a face, M the
    // middle slice (against R), lower case r l u d f b a face with the slice
    // behind it, x y z the whole cube; ' reverses a move; a following 2 adds
    // one more copy, a following 3 two more; ( ) group moves, and a 2 or 3
    // after ) repeats the group. An unknown character or an unmatched ) gives
    // no moves and, in `error`, a message naming it. An unclosed group gives
    // that group's moves only.
    static std::vector<RotateActionInfo> ParseAlgorithms(std::string_view text, AxisName rFace, AxisName uFace,
                                                         AxisName fFace, std::string* error = nullptr);
};

}  // namespace tb
