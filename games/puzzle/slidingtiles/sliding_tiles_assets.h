#pragma once
// The sliding tiles' pictures and sounds, drawn and synthesised in code and
// registered under names starting with "slidingtiles-":
//   sprites    slidingtiles-tray (the wooden tray, kTrayOuter units across),
//              slidingtiles-tile (one block, kTileSize across),
//              slidingtiles-table (the table under the tray),
//              slidingtiles-number-<text> (a printed number, made on first use)
//   materials  slidingtiles-dust, slidingtiles-sparkle (particles)
//   sounds     slidingtiles-knock, slidingtiles-slide, slidingtiles-touch, slidingtiles-shuffle
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace tb {

inline constexpr float kTileCell = 1.1f;              // distance between cell centres
inline constexpr float kTileSize = 1.04f;             // a block's side
inline constexpr float kTrayInner = 4.0f * kTileCell; // the tray's floor
inline constexpr float kTrayRim = 0.36f;              // the wooden rim around it
inline constexpr float kTrayOuter = kTrayInner + 2.0f * kTrayRim;
inline constexpr Color kSlidingTilesBackground{0.16f, 0.26f, 0.34f, 1.0f};

// Registers the generators (once; later calls do nothing).
void defineSlidingTilesAssets();

// The sprite of a printed number, made and registered on first use.
std::shared_ptr<Sprite> slidingTilesNumberSprite(const std::string& text);

}  // namespace tb
