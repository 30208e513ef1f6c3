#pragma once
// The material looks games keep asking for, built once here.
#include <string>

#include "engine/render/material.h"

namespace tb {

class Assets;

// Lit by the scene's light with a soft highlight of `specular` (0..1):
// plastic, silicone, painted wood, dice. `texture` names a registry texture
// ("" for a plain colour).
Material litMaterial(std::string name, Color color, float specular, const std::string& texture = "");

// Unlit and blended: particles, confetti, glows, decals on a backdrop.
// `texture` names a registry texture.
Material unlitMaterial(std::string name, const std::string& texture, BlendMode blend = BlendMode::Transparent);

// Registers `litMaterial(name, color, specular, texture)` under `name`.
void defineLitMaterial(Assets& registry, const std::string& name, Color color, float specular,
                       const std::string& texture = "");
// Registers `unlitMaterial(name, texture, blend)` under `name`.
void defineUnlitMaterial(Assets& registry, const std::string& name, const std::string& texture,
                         BlendMode blend = BlendMode::Transparent);

}  // namespace tb
