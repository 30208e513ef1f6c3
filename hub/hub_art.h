#pragma once
// The shell's pictures, drawn in code and registered by name in the asset
// registry: the menu background, round button faces and white glyphs (back,
// random, sound on and off, lock, video badge, a row of five stars).
namespace tb {

namespace hub_art {
inline constexpr const char* kBackground = "hub-background";
inline constexpr const char* kCircle = "hub-circle";
inline constexpr const char* kBack = "hub-back";
inline constexpr const char* kRandom = "hub-random";
inline constexpr const char* kSoundOn = "hub-sound-on";
inline constexpr const char* kSoundOff = "hub-sound-off";
inline constexpr const char* kLock = "hub-lock";
inline constexpr const char* kVideo = "hub-video";
inline constexpr const char* kStars = "hub-stars";  // five in a row
}  // namespace hub_art

// Registers every picture above (once; later calls do nothing).
void defineHubArt();

}  // namespace tb
