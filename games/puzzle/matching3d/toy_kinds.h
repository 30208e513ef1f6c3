#pragma once
// The kinds of toy the heaps are made of: each a small model put together
// from primitive meshes in its own colours (an apple, a duck, a donut, ...),
// about one unit across, with colliders that follow its shape. A toy's kind
// is its tag.
#include <string>

namespace tb {

class SceneObject;

inline constexpr int kToyKindCount = 12;

// The kind's tag ("Apple", "Duck", ...); "" outside 0..kToyKindCount-1.
std::string toyKindTag(int kind);
// The kind's model as children of `parent` (meshes only).
void buildToyLook(SceneObject& parent, int kind);
// The kind's colliders on `toy` itself.
void addToyColliders(SceneObject& toy, int kind);

}  // namespace tb
