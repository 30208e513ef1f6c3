#pragma once
// The bubble wrap's generated assets: for each of the five sheet designs a
// whole bubble, two popped pictures and a background; the sheet's backing,
// the design buttons, the reward badge and the pop sounds.
// Names start with "bubblewrap-".
#include <string>

namespace tb {

inline constexpr int kBubbleWrapDesignCount = 5;
inline constexpr int kBubbleWrapSoundCount = 4;

// "bubblewrap-whole-<d>", "bubblewrap-popped-<d>-<0|1>", "bubblewrap-bg-<d>",
// "bubblewrap-button-<d>", "bubblewrap-selected", "bubblewrap-sheet",
// "bubblewrap-reward" (sprites and textures); sounds "bubblewrap-pop-<n>".
void defineBubbleWrapAssets();

// The design's name on its button.
const char* bubbleWrapDesignName(int design);

}  // namespace tb
