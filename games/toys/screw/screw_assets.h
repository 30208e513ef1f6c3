#pragma once
// The screw game's meshes, materials and sounds, registered once under
// names starting with "screw-":
//   meshes     screw-bolt (threaded rod, 1 unit tall), screw-nut (hexagonal nut)
//   materials  screw-steel, screw-nut, screw-bench, screw-glint, screw-ring
//   sounds     screw-ratchet (loops while the nut turns), screw-clunk
namespace tb {

void defineScrewAssets();

// The bolt's radius to the root of its thread and the thread's depth.
inline constexpr float kBoltRadius = 0.15f;
inline constexpr float kThreadDepth = 0.03f;

}  // namespace tb
