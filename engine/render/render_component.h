#pragma once
// What every drawn component shares: its material and its place among
// transparent things. sharedMaterial may be shared with other renderers;
// material() gives this renderer its own copy on first use (named
// "<name> (Instance)"), so tinting one object leaves the others alone.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

namespace tb {

class RenderComponent : public Behaviour {
public:
    std::shared_ptr<Material> sharedMaterial;  // none: the component's default look
    int sortingOrder = 0;                      // transparent things draw in ascending order

    // This renderer's own material (cloned from sharedMaterial, or from the
    // default, the first time and after sharedMaterial was swapped).
    Material& material();
    void setMaterial(std::shared_ptr<Material> m) { sharedMaterial = std::move(m); }
    // What draws: sharedMaterial or the default look.
    const Material& drawnMaterial() const;
    std::string materialName() const { return drawnMaterial().name; }

protected:
    // The look used without a material (made once per component).
    virtual std::shared_ptr<Material> makeDefaultMaterial() const = 0;

private:
    std::shared_ptr<Material> instance_;
    mutable std::shared_ptr<Material> default_;
};

// Defaults shared by the components: lit white for meshes, an unlit blended
// white for sprites, lines, trails and particles.
std::shared_ptr<Material> defaultLitMaterial();
std::shared_ptr<Material> defaultUnlitTransparentMaterial(std::string name);

}  // namespace tb
