/*
 * Chooses the material a component draws with and builds the default ones. material() is for
 * changing it and makes a private copy, while drawnMaterial() only reads.
 */
#include "engine/render/render_component.h"

namespace tb {

Material& RenderComponent::material() {
    // A sharedMaterial that is no longer our copy was swapped from outside, so a fresh clone is
    // taken from it.
    if (!instance_ || sharedMaterial != instance_) {
        const Material& base = drawnMaterial();
        instance_ = base.clone();
        instance_->name = base.name + " (Instance)";
        sharedMaterial = instance_;
    }
    return *instance_;
}

const Material& RenderComponent::drawnMaterial() const {
    if (sharedMaterial) return *sharedMaterial;
    // Kept after the first use, so the returned reference stays valid.
    if (!default_) default_ = makeDefaultMaterial();
    return *default_;
}

std::shared_ptr<Material> defaultLitMaterial() {
    auto m = std::make_shared<Material>();
    m->name = "Default-Material";
    return m;
}

std::shared_ptr<Material> defaultUnlitTransparentMaterial(std::string name) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->shading = Shading::Unlit;
    m->blend = BlendMode::Transparent;
    m->cull = CullMode::None;
    return m;
}

}  // namespace tb
