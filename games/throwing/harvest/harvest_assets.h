#pragma once
// The crop harvest game's pictures, materials and sounds, made in code and
// registered in the asset registry under names starting with "harvest-":
//   textures   harvest-grass, harvest-soil
//   materials  harvest-grass, -soil, -paint, -trim, -glass, -tyre, -reel,
//              -wheat, -wheat-ear, -corn, -corn-cob, -cabbage, -cabbage-heart,
//              -chaff (particles)
//   sounds     harvest-engine (a seamless loop), harvest-cut, harvest-done
namespace tb {

// Registers the generators (once; later calls do nothing).
void defineHarvestAssets();

}  // namespace tb
