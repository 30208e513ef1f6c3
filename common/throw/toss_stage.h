#pragma once
// Building blocks of the scenes flick throws play in: the camera the throw
// is tuned to, solid boxes with a look, trigger volumes, lit materials and a
// one-shot particle burst. The throwing games' templates share them.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physic_material.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace tb {

class Camera;
class ParticleSystem;
class SceneObject;

// Registers the pictures the throwing games share (once):
//   textures  toss-reset (a white circling arrow, the reset buttons' icon)
void defineTossAssets();

// The main camera at `position`, facing `forward` (world up stays up), with
// a vertical field of view and a clear colour. A throw's aim point lies on
// the camera's depth planes, so its pose is part of the game's tuning.
Camera& addTossCamera(SceneObject& parent, Vec3 position, Vec3 forward, float fieldOfView, Color background);

// A static box collider of `size` centred at `centre`, drawn by the
// registry's `mesh` (a rounded cube unless told) in `material` ("" for an
// invisible one).
SceneObject& addSolidBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size,
                         const std::string& material, PhysicMaterial surface = {}, const std::string& tag = "",
                         const std::string& mesh = "rounded-cube");

// A trigger box on the Ignore Raycast layer, so presses pass through it.
SceneObject& addTriggerBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size,
                           const std::string& tag = "");

// The picture set to repeat across a surface (with mipmaps, so that it
// stays calm in the distance), for textures drawn with a textureScale.
Texture tiled(Texture picture);

// A lit material of one colour with a soft highlight.
Material litMaterial(const std::string& name, Color color, float specular = 0.2f);
// An unlit material showing a texture of the registry, blended as asked.
Material unlitMaterial(const std::string& name, const std::string& texture, BlendMode blend);

// A particle system that emits only when told (emit(n)), in world space,
// drawn with the registry's material `material` (soft additive glow and the
// like), fading out over its life.
ParticleSystem& addBurst(SceneObject& parent, const std::string& name, const std::string& material,
                         Color from, Color to);

}  // namespace tb
