#pragma once
// Surface properties of a collider: friction and bounce, and how two
// touching surfaces combine their values.
#include "engine/core/json_codec.h"

namespace tb {

// When two colliders touch and their modes differ, the later one in this
// list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    // Kept for scenes that set it; the solver uses one friction coefficient
    // per contact, the combined dynamic friction.
    float staticFriction = 0.6f;
    float bounciness = 0.0f;  // 0 = no bounce, 1 = no energy lost
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    bool operator==(const PhysicMaterial&) const = default;
};

// Combines one property of two touching surfaces.
float combinePhysicMaterial(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

template <>
struct JsonCodec<PhysicMaterial> {
    static Json write(const PhysicMaterial& m, const ReflectContext&) {
        return Json{{"dynamicFriction", m.dynamicFriction},
                    {"staticFriction", m.staticFriction},
                    {"bounciness", m.bounciness},
                    {"frictionCombine", static_cast<int>(m.frictionCombine)},
                    {"bounceCombine", static_cast<int>(m.bounceCombine)}};
    }
    // Keys that are missing keep their value; a value of the wrong kind
    // refuses the whole write.
    static bool read(const Json& j, PhysicMaterial& out, const ReflectContext& ctx) {
        if (!j.is_object()) return false;
        PhysicMaterial m = out;
        auto number = [&](const char* key, float& target) {
            return !j.contains(key) || JsonCodec<float>::read(j[key], target, ctx);
        };
        auto combine = [&](const char* key, PhysicMaterialCombine& target) {
            if (!j.contains(key)) return true;
            int v = 0;
            if (!JsonCodec<int>::read(j[key], v, ctx) || v < 0 || v > 3) return false;
            target = static_cast<PhysicMaterialCombine>(v);
            return true;
        };
        if (!number("dynamicFriction", m.dynamicFriction) || !number("staticFriction", m.staticFriction) ||
            !number("bounciness", m.bounciness) || !combine("frictionCombine", m.frictionCombine) ||
            !combine("bounceCombine", m.bounceCombine))
            return false;
        out = m;
        return true;
    }
};

}  // namespace tb
