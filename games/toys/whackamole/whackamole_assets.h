#pragma once
// The whack-a-mole game's materials and sounds, made in code and registered
// in the asset registry under names starting with "whackamole-":
//   materials  whackamole-grass, -soil, -hole, -fur, -snout, -eye, -wood, -steel,
//              -dust, -star (the last two for particles)
//   sounds     whackamole-pop, -bonk, -knock
namespace tb {

// Registers the generators (once; later calls do nothing).
void defineWhackamoleAssets();

}  // namespace tb
