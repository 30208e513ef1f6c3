#pragma once
// The puppet game's materials and sounds, registered once under names
// starting with "puppet-" (its parts are the registry's primitive meshes):
//   materials  puppet-skin, puppet-shirt, puppet-trousers, puppet-hat, puppet-eye,
//              puppet-cheek, puppet-wood, puppet-string, puppet-stage, puppet-curtain,
//              puppet-puff
//   sounds     puppet-knock, puppet-thud, puppet-chime
namespace tb {

void definePuppetAssets();

}  // namespace tb
