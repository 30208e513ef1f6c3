/*
 * Turns the cube's three record types into JSON objects and back, handing each nested value to the
 * codec of its own type. The snapshot codec passes its lists to the list codec for the piece
 * records. Each read fills a local record and assigns `out` only once every key has been found and
 * converted, so a failed read leaves the caller's old value whole. Keys beyond the expected ones
 * are ignored.
 */
#pragma once
// How the cube's records read (and write) in reflected fields:
//   RotateActionInfo   {"axis", "floor", "angle"}
//   RubikCubeItemInfo  {"px", "py", "pz", "rx", "ry", "rz"}
//   RubikCubeInfo      {"centerCubeInfo", "edgeCubeInfo", "cornerCubeInfo"}
#include "engine/core/json_codec.h"
#include "games/puzzle/rubik/rules/rubik_model.h"

namespace tb {

template <>
struct JsonCodec<RotateActionInfo> {
    static Json write(const RotateActionInfo& v, const ReflectContext& ctx) {
        return {{"axis", JsonCodec<AxisName>::write(v.axis, ctx)},
                {"floor", JsonCodec<std::vector<std::int32_t>>::write(v.floor, ctx)},
                {"angle", JsonCodec<float>::write(v.angle, ctx)}};
    }
    static bool read(const Json& j, RotateActionInfo& out, const ReflectContext& ctx) {
        // Presence is tested before the lookups below because `j` is const, so indexing it can't
        // create a missing key.
        if (!j.is_object() || !j.contains("axis") || !j.contains("floor") || !j.contains("angle")) return false;
        RotateActionInfo v;
        if (!JsonCodec<AxisName>::read(j["axis"], v.axis, ctx) ||
            !JsonCodec<std::vector<std::int32_t>>::read(j["floor"], v.floor, ctx) ||
            !JsonCodec<float>::read(j["angle"], v.angle, ctx))
            return false;
        out = std::move(v);
        return true;
    }
};

template <>
struct JsonCodec<RubikCubeItemInfo> {
    static Json write(const RubikCubeItemInfo& v, const ReflectContext&) {
        return {{"px", v.px}, {"py", v.py}, {"pz", v.pz}, {"rx", v.rx}, {"ry", v.ry}, {"rz", v.rz}};
    }
    static bool read(const Json& j, RubikCubeItemInfo& out, const ReflectContext& ctx) {
        if (!j.is_object()) return false;
        RubikCubeItemInfo v;
        // Pairs each key with the address of its field in the local `v`; the first missing or
        // unreadable key ends the read, with the fields already filled discarded along with `v`.
        for (auto [key, field] : {std::pair{"px", &v.px}, std::pair{"py", &v.py}, std::pair{"pz", &v.pz},
                                  std::pair{"rx", &v.rx}, std::pair{"ry", &v.ry}, std::pair{"rz", &v.rz}})
            if (!j.contains(key) || !JsonCodec<std::int32_t>::read(j[key], *field, ctx)) return false;
        out = v;
        return true;
    }
};

// Keep this after the piece record's codec: C++ wants an explicit specialization declared before a
// use that would instantiate it.
template <>
struct JsonCodec<RubikCubeInfo> {
    using Records = std::vector<RubikCubeItemInfo>;
    static Json write(const RubikCubeInfo& v, const ReflectContext& ctx) {
        return {{"centerCubeInfo", JsonCodec<Records>::write(v.centerCubeInfo, ctx)},
                {"edgeCubeInfo", JsonCodec<Records>::write(v.edgeCubeInfo, ctx)},
                {"cornerCubeInfo", JsonCodec<Records>::write(v.cornerCubeInfo, ctx)}};
    }
    static bool read(const Json& j, RubikCubeInfo& out, const ReflectContext& ctx) {
        if (!j.is_object() || !j.contains("centerCubeInfo") || !j.contains("edgeCubeInfo") ||
            !j.contains("cornerCubeInfo"))
            return false;
        // List lengths are not compared with 6, 12 and 8 here, so a true result says nothing about
        // piece counts.
        RubikCubeInfo v;
        if (!JsonCodec<Records>::read(j["centerCubeInfo"], v.centerCubeInfo, ctx) ||
            !JsonCodec<Records>::read(j["edgeCubeInfo"], v.edgeCubeInfo, ctx) ||
            !JsonCodec<Records>::read(j["cornerCubeInfo"], v.cornerCubeInfo, ctx))
            return false;
        out = std::move(v);
        return true;
    }
};

}  // namespace tb
