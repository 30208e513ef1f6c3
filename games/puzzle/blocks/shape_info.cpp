/*
 * Turns the names of a shape's descendants into its block list when the object awakes. The first
 * block found becomes the anchor and lends its picture, and shape() later hands the same cells to
 * the board rules. The list is a snapshot: renaming or adding blocks afterwards changes nothing
 * until awake runs again.
 */
#include "games/puzzle/blocks/shape_info.h"

#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "games/puzzle/blocks/rules/extentions.h"

namespace tb {
namespace {

// Keeps empty parts, so a name always gives one part more than it has dashes: "a-0-2" gives three,
// "a-0--2" gives four and is then passed over as a block.
std::vector<std::string_view> splitAtDash(std::string_view name) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t dash = name.find('-', from);
        parts.push_back(name.substr(from, dash == std::string_view::npos ? std::string_view::npos : dash - from));
        if (dash == std::string_view::npos) return parts;
        from = dash + 1;
    }
}

}  // namespace

void ShapeInfo::reflect(Reflection<ShapeInfo>& r) {
    r.field("ShapeID", &ShapeInfo::ShapeID);
    r.field("ShapeBlocks", &ShapeInfo::ShapeBlocks);
    r.field("firstBlock", &ShapeInfo::firstBlock);
    r.property<ShapeInfo, std::string>("blockImage",
                                       [](const ShapeInfo& s) { return s.blockImage ? s.blockImage->name : ""; });
    r.field("startOffsetX", &ShapeInfo::startOffsetX);
    r.field("startOffsetY", &ShapeInfo::startOffsetY);
}

void ShapeInfo::awake() {
    ShapeBlocks.clear();
    collectBlocks(object());
    // Without blocks the anchor, picture and offsets keep the values they had.
    if (ShapeBlocks.empty()) return;
    firstBlock = ShapeBlocks.front();
    if (Transform* anchor = firstBlock.block.get())
        if (const Image* image = anchor->object().get<Image>()) blockImage = image->sprite;
    startOffsetX = firstBlock.rowID;
    startOffsetY = firstBlock.columnID;
}

// Walks depth first and takes a parent before its children, so hierarchy order decides which block
// is the anchor. A number that can't be read counts as 0.
void ShapeInfo::collectBlocks(const SceneObject& parent) {
    for (const auto& child : parent.children()) {
        const std::vector<std::string_view> parts = splitAtDash(child->name());
        if (parts.size() == 3)
            ShapeBlocks.push_back({&child->transform(), Extentions::TryParseInt(parts[1], 0),
                                   Extentions::TryParseInt(parts[2], 0)});
        collectBlocks(*child);
    }
}

BlockShape ShapeInfo::shape() const {
    BlockShape s;
    s.anchor = {startOffsetX, startOffsetY};
    for (const ShapeBlock& b : ShapeBlocks) s.blocks.push_back({b.rowID, b.columnID});
    return s;
}

int ShapeInfo::pictureNumber() const { return blockImage ? Extentions::TryParseInt(blockImage->name, 0) : 0; }

}  // namespace tb
