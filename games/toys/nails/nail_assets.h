#pragma once
// The nail game's pictures, materials and sounds, made in code and
// registered in the asset registry under names starting with "nails-":
//   textures   nails-plank (wood grain)
//   materials  nails-plank, -table, -steel, -driven, -hammer-head, -hammer-grip,
//              -spark, -dust, -cheer (the last three for particles)
//   sounds     nails-clink, -knock, -thud, -done
namespace tb {

// Registers the generators (once; later calls do nothing).
void defineNailAssets();

}  // namespace tb
