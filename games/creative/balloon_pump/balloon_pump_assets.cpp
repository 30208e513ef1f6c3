/*
 * Registers the materials, room picture and two air sounds of the balloon pump under the
 * "balloonpump-" prefix. Each is described by a small builder function handed to the asset
 * registry, and the whole set is wrapped in defineOnce, so both the start-up registration and a
 * direct call can lead here without defining it twice.
 */
#include "games/creative/balloon_pump/balloon_pump_assets.h"

#include <array>
#include <string>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/staging/lit_palette.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"
#include "engine/render/material.h"

namespace tb {
namespace {

// The first entry of each row is completed by the prefix, so "barrel" becomes the material
// "balloonpump-barrel"; renaming a part changes the name users must look up.
constexpr std::array<LitColour, 5> kParts{{
    {"barrel", {0.20f, 0.55f, 0.95f, 1}, 0.7f},
    {"handle", {0.98f, 0.42f, 0.22f, 1}, 0.5f},
    {"metal", {0.78f, 0.80f, 0.85f, 1}, 1.0f},
    {"base", {0.25f, 0.28f, 0.36f, 1}, 0.3f},
    {"floor", {0.86f, 0.70f, 0.52f, 1}, 0.05f},
}};

// A warm room wall with soft wallpaper dots.
Texture roomPicture() {
    Texture t = dots(400, 480, kPumpRoomColor, Color{1.0f, 0.86f, 0.74f, 1}, 45, 7.0f);
    t.apply();
    return t;
}

}  // namespace

void defineBalloonPumpAssets() {
    defineOnce("balloonpump", [](Assets& a) {
        defineLitPalette(a, "balloonpump-", kParts);
        a.defineMaterial("balloonpump-balloon", [] {
            // This red is only a starting colour, as the material is recoloured for each new
            // balloon.
            Material m = litMaterial("balloonpump-balloon", {0.93f, 0.2f, 0.25f, 1}, 0.9f);
            // A faint grey glow that keeps the unlit side from going fully dark, whatever the
            // colour.
            m.emission = Color{0.08f, 0.08f, 0.08f, 0};
            return m;
        });
        // Works out to 12, the picture's 480 over 40; change it together with the size in
        // roomPicture().
        a.defineTextureSprite("balloonpump-room", [] { return roomPicture(); }, 480.0f / 40.0f);
        a.defineSound("balloonpump-inflate", [] {
            WhooshParams air;
            air.pitch = 1300.0f;
            air.length = 0.5f;
            air.peakAt = 0.35f;
            air.peak = 0.55f;
            air.seed = 50;
            return synthWhoosh(air, "balloonpump-inflate");
        });
        // Less than half the pitch of the inflating sound and with an earlier peak, so the two
        // directions are easy to tell apart.
        a.defineSound("balloonpump-deflate", [] {
            WhooshParams air;
            air.pitch = 600.0f;
            air.length = 0.6f;
            air.peakAt = 0.2f;
            air.peak = 0.45f;
            air.brightness = 0.3f;
            air.seed = 51;
            return synthWhoosh(air, "balloonpump-deflate");
        });
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineBalloonPumpAssets);

}  // namespace tb
