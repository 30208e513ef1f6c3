#pragma once
// The stone skipping pond's meshes, pictures, materials and sounds, made in
// code and registered under names starting with "stones-":
//   meshes     stones-stone (a flat pebble), stones-lily (a lily pad)
//   textures   stones-water, stones-planks, stones-hills, stones-grass
//   materials  stones-stone, -water, -planks, -post, -hills, -grass, -ripple,
//              stones-duck, -beak, -eye, -lily, -splash, -spot, -feather
//   sounds     stones-throw, stones-splash-a, stones-splash-b, stones-quack
namespace tb {

inline constexpr float kStoneLength = 0.34f;
inline constexpr float kStoneWidth = 0.26f;
inline constexpr float kStoneThickness = 0.09f;

// Registers the generators (once; later calls do nothing).
void defineStoneSkippingAssets();

}  // namespace tb
