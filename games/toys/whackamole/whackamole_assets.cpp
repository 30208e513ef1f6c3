#include "games/toys/whackamole/whackamole_assets.h"

#include "engine/assets/assets.h"
#include "engine/audio/synth.h"

namespace tb {
namespace {

Material lit(const std::string& name, Color color, float specular, float glow) {
    Material m;
    m.name = name;
    m.color = color;
    m.specular = specular;
    m.emission = Color{color.r * glow, color.g * glow, color.b * glow, 0.0f};
    return m;
}

Material particle(const std::string& name, BlendMode blend) {
    Material m;
    m.name = name;
    m.shading = Shading::Unlit;
    m.blend = blend;
    m.texture = assets().texture("glow");
    return m;
}

}  // namespace

void defineWhackamoleAssets() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    Assets& a = assets();
    a.defineMaterial("whackamole-grass", [] { return lit("whackamole-grass", {0.36f, 0.70f, 0.30f, 1}, 0.05f, 0.18f); });
    a.defineMaterial("whackamole-soil", [] { return lit("whackamole-soil", {0.45f, 0.30f, 0.18f, 1}, 0.0f, 0.15f); });
    a.defineMaterial("whackamole-hole", [] { return lit("whackamole-hole", {0.12f, 0.07f, 0.04f, 1}, 0.0f, 0.0f); });
    a.defineMaterial("whackamole-fur", [] { return lit("whackamole-fur", {0.55f, 0.38f, 0.26f, 1}, 0.15f, 0.2f); });
    a.defineMaterial("whackamole-snout", [] { return lit("whackamole-snout", {1.0f, 0.62f, 0.66f, 1}, 0.3f, 0.2f); });
    a.defineMaterial("whackamole-eye", [] { return lit("whackamole-eye", {0.05f, 0.04f, 0.05f, 1}, 0.9f, 0.0f); });
    a.defineMaterial("whackamole-wood", [] { return lit("whackamole-wood", {0.80f, 0.60f, 0.36f, 1}, 0.1f, 0.15f); });
    a.defineMaterial("whackamole-steel", [] { return lit("whackamole-steel", {0.85f, 0.22f, 0.20f, 1}, 0.7f, 0.15f); });
    a.defineMaterial("whackamole-dust", [] { return particle("whackamole-dust", BlendMode::Transparent); });
    a.defineMaterial("whackamole-star", [] { return particle("whackamole-star", BlendMode::Additive); });
    a.defineSound("whackamole-pop", [] {
        PopParams pop;
        pop.pitch = 420.0f;
        pop.length = 0.18f;
        pop.seed = 3;
        return synthPop(pop, "whackamole-pop");
    });
    a.defineSound("whackamole-bonk", [] {
        CrunchParams bonk;
        bonk.pitch = 900.0f;
        bonk.thud = 1.0f;
        bonk.density = 90.0f;
        bonk.length = 0.28f;
        bonk.seed = 5;
        return synthCrunch(bonk, "whackamole-bonk");
    });
    a.defineSound("whackamole-knock", [] {
        TickParams knock;
        knock.pitch = 420.0f;
        knock.length = 0.12f;
        knock.decay = 0.03f;
        knock.noise = 0.4f;
        knock.seed = 9;
        return synthTick(knock, "whackamole-knock");
    });
}

}  // namespace tb
