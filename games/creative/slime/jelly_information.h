#pragma once
// The settings of one slime kind, held by the button that chooses it.
#include <string>

#include "engine/core/json_codec.h"
#include "engine/math/color.h"

namespace tb {

struct JellyInformation {
    float scalarQuatity = 1.0f;  // rest length factor of the springs
    float speedDamping = 0.05f;  // velocity factor per step
    float waittime = 10.0f;      // seconds of spring activity after release
    std::string startColor;      // an HTML colour ("#RRGGBB" or "#RRGGBBAA")
    int startEffect = 0;         // not read

    // The kind's colour: startColor parsed, or (1, 1, 1, 0) when it does not parse.
    Color color() const;
};

template <>
struct JsonCodec<JellyInformation> {
    static Json write(const JellyInformation& j, const ReflectContext&) {
        return {{"scalarQuatity", j.scalarQuatity}, {"speedDamping", j.speedDamping}, {"waittime", j.waittime},
                {"startColor", j.startColor},       {"startEffect", j.startEffect}};
    }
    static bool read(const Json& j, JellyInformation& out, const ReflectContext& ctx) {
        JellyInformation v;
        if (!j.is_object() || !JsonCodec<float>::read(j.value("scalarQuatity", Json()), v.scalarQuatity, ctx) ||
            !JsonCodec<float>::read(j.value("speedDamping", Json()), v.speedDamping, ctx) ||
            !JsonCodec<float>::read(j.value("waittime", Json()), v.waittime, ctx) ||
            !JsonCodec<std::string>::read(j.value("startColor", Json()), v.startColor, ctx) ||
            !JsonCodec<int>::read(j.value("startEffect", Json(0)), v.startEffect, ctx))
            return false;
        out = std::move(v);
        return true;
    }
};

}  // namespace tb
