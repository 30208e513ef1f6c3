#pragma once
// The shell's pictures, drawn in code and registered by name in the asset
// registry: the menu background, round button faces and white glyphs (back,
// random, sound on and off, lock, video badge, a row of five stars, the
// menu's rate, share, more games, privacy, activities, quit and close
// glyphs), the splash's spinner arc and the start panel's flower.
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
inline constexpr const char* kStar = "hub-star";
inline constexpr const char* kShare = "hub-share";
inline constexpr const char* kMoreGames = "hub-more-games";
inline constexpr const char* kPrivacy = "hub-privacy";
inline constexpr const char* kActivities = "hub-activities";
inline constexpr const char* kQuit = "hub-quit";
inline constexpr const char* kClose = "hub-close";
inline constexpr const char* kSpinner = "hub-spinner";  // a ring fading round from a bright head
inline constexpr const char* kFlower = "hub-flower";    // colourful, for the start panel
}  // namespace hub_art

// Registers every picture above (once; later calls do nothing).
void defineHubArt();

}  // namespace tb
