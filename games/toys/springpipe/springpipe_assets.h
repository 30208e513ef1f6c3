#pragma once
// The spring pipe's mesh, materials and sounds, registered once under names
// starting with "springpipe-":
//   meshes     springpipe-pipe (a ridged rainbow tube hanging down from y = 0,
//              kPipeLength long, with one blend shape "stretch" that makes it
//              kStretchedLength long and a little thinner)
//   materials  springpipe-pipe, springpipe-cap, springpipe-mount, springpipe-puff
//   sounds     springpipe-creak
namespace tb {

void defineSpringPipeAssets();

inline constexpr float kPipeLength = 1.6f;
inline constexpr float kStretchedLength = 3.6f;
inline constexpr float kPipeRadius = 0.3f;

}  // namespace tb
