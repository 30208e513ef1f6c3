#pragma once
// The balloon board's materials, pictures and bursts, registered under names
// starting with "balloonpop-":
//   materials  balloonpop-<Colour> (lit, glossy; named after the colour:
//              "Red", "Blue", ...)
//   sprites    balloonpop-emoji-<index>, balloonpop-sky
//   textures   balloonpop-board-<index>
#include <array>
#include <string>

#include "engine/math/color.h"

namespace tb {

void defineBalloonPopAssets();

struct BalloonColour {
    const char* name;
    Color color;
};
inline constexpr std::array<BalloonColour, 6> kBalloonColours{{
    {"Red", {0.93f, 0.20f, 0.24f, 1}},
    {"Blue", {0.22f, 0.52f, 0.95f, 1}},
    {"Yellow", {1.0f, 0.82f, 0.14f, 1}},
    {"Green", {0.26f, 0.78f, 0.36f, 1}},
    {"Purple", {0.62f, 0.36f, 0.90f, 1}},
    {"Pink", {1.0f, 0.50f, 0.72f, 1}},
}};
inline constexpr int kEmojiCount = 7;
inline constexpr int kBalloonBoards = 7;
inline constexpr int kBalloonsPerBoard = 12;
inline constexpr Color kBalloonSkyTop{0.45f, 0.72f, 0.98f, 1};

}  // namespace tb
