/*
 * Converts values to and from JSON through a codec chosen at compile time from the type alone.
 * Enums, rotations, vectors and arrays build on the codecs of the types inside them and pass the
 * context down, so a reference nested in a list can still reach its scene. Composite reads gather
 * into a local first, so an element that fails halfway leaves the old value whole. Reflected
 * fields and method arguments are read here, and the reflector turns a false result into a
 * ReflectError.
 */
#pragma once
// How a reflected value reads and writes as JSON. Specialise JsonCodec<T>
// (write, read) for a new field type; read returns false when the JSON value
// does not fit, and leaves the target unchanged.
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/color.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace tb {

using Json = nlohmann::json;
class Scene;

struct ReflectContext {
    // May be null, as in the empty context reflectedValue passes; reading a handle from a path
    // then fails.
    Scene* scene = nullptr;  // resolves object paths written into reference fields
};

template <class T, class Enable = void>
struct JsonCodec {
    // The condition depends on T, so it fires only when a type without a codec is really used; a
    // plain false could reject the header itself.
    static_assert(sizeof(T) == 0, "no JsonCodec for this field type: specialise tb::JsonCodec");
};

template <>
struct JsonCodec<bool> {
    static Json write(bool v, const ReflectContext&) { return v; }
    static bool read(const Json& j, bool& out, const ReflectContext&) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json write(T v, const ReflectContext&) { return v; }
    static bool read(const Json& j, T& out, const ReflectContext&) {
        if (j.is_number_integer()) {
            auto v = j.get<long long>();
            // The second test compares as unsigned so that the maximum of an unsigned T is not
            // squeezed into a signed type, and v > 0 keeps negative numbers from turning into huge
            // ones there. For an 8-bit unsigned T, 300 fails against 255 and -1 fails against 0.
            if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<unsigned long long>(v) > std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(v);
            return true;
        }
        // 3.0 is accepted as 3; 3.5 is not an integer.
        if (j.is_number_float()) {
            double d = j.get<double>();
            // NaN never equals its own floor, so it is refused by the first test.
            if (std::floor(d) != d || d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d > static_cast<double>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(d);
            return true;
        }
        // Booleans, strings and null are refused, not converted.
        return false;
    }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Json write(T v, const ReflectContext&) {
        // The null written here does not read back: read takes numbers only, so the field keeps
        // its value.
        if (!std::isfinite(v)) return nullptr;  // JSON has no NaN or infinity
        return v;
    }
    static bool read(const Json& j, T& out, const ReflectContext&) {
        // Integers count as numbers, so 3 fits a float field.
        if (!j.is_number()) return false;
        double d = j.get<double>();
        if (!std::isfinite(d)) return false;
        out = static_cast<T>(d);
        return true;
    }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    // Enums travel as their underlying number, not as a name.
    static Json write(T v, const ReflectContext& ctx) { return JsonCodec<U>::write(static_cast<U>(v), ctx); }
    static bool read(const Json& j, T& out, const ReflectContext& ctx) {
        U u{};
        // Only the underlying type's range is checked, so a number without an enumerator is
        // accepted too.
        if (!JsonCodec<U>::read(j, u, ctx)) return false;
        out = static_cast<T>(u);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static Json write(const std::string& v, const ReflectContext&) { return v; }
    static bool read(const Json& j, std::string& out, const ReflectContext&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
};

namespace detail {
// Fixed-size float tuples (vectors, quaternions, colours) as JSON arrays.
template <std::size_t N>
inline Json writeFloats(const std::array<float, N>& values) {
    Json out = Json::array();
    // A non-finite component becomes null in its own place, which keeps the array length and the
    // other components. readFloats refuses such an array.
    for (float v : values) out.push_back(std::isfinite(v) ? Json(v) : Json(nullptr));
    return out;
}
template <std::size_t N>
inline bool readFloats(const Json& j, std::array<float, N>& out) {
    // The length must match exactly: a colour needs its alpha, and [1, 2] does not fit a Vec3.
    if (!j.is_array() || j.size() != N) return false;
    // Filled apart from out, so that [1, 2, "x"] fails at the third element without having changed
    // the first two.
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) return false;
        values[i] = j[i].get<float>();
    }
    out = values;
    return true;
}
}  // namespace detail

template <>
struct JsonCodec<Vec2> {
    static Json write(const Vec2& v, const ReflectContext&) { return detail::writeFloats<2>({v.x, v.y}); }
    static bool read(const Json& j, Vec2& out, const ReflectContext&) {
        std::array<float, 2> a{};
        if (!detail::readFloats(j, a)) return false;
        out = {a[0], a[1]};
        return true;
    }
};

template <>
struct JsonCodec<Vec3> {
    static Json write(const Vec3& v, const ReflectContext&) { return detail::writeFloats<3>({v.x, v.y, v.z}); }
    static bool read(const Json& j, Vec3& out, const ReflectContext&) {
        std::array<float, 3> a{};
        if (!detail::readFloats(j, a)) return false;
        out = {a[0], a[1], a[2]};
        return true;
    }
};

template <>
struct JsonCodec<Vec4> {
    static Json write(const Vec4& v, const ReflectContext&) {
        return detail::writeFloats<4>({v.x, v.y, v.z, v.w});
    }
    static bool read(const Json& j, Vec4& out, const ReflectContext&) {
        std::array<float, 4> a{};
        if (!detail::readFloats(j, a)) return false;
        out = {a[0], a[1], a[2], a[3]};
        return true;
    }
};

// A rotation reads and writes as Euler angles in degrees, like the inspector.
template <>
struct JsonCodec<Quat> {
    // The angles are computed from the quaternion, so they can differ from those last read in
    // while meaning the same rotation.
    static Json write(const Quat& q, const ReflectContext& ctx) { return JsonCodec<Vec3>::write(toEuler(q), ctx); }
    static bool read(const Json& j, Quat& out, const ReflectContext& ctx) {
        Vec3 e;
        if (!JsonCodec<Vec3>::read(j, e, ctx)) return false;
        out = fromEuler(e);
        return true;
    }
};

template <>
struct JsonCodec<Color> {
    static Json write(const Color& c, const ReflectContext&) { return detail::writeFloats<4>({c.r, c.g, c.b, c.a}); }
    static bool read(const Json& j, Color& out, const ReflectContext&) {
        std::array<float, 4> a{};
        if (!detail::readFloats(j, a)) return false;
        out = {a[0], a[1], a[2], a[3]};
        return true;
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json write(const std::vector<T>& v, const ReflectContext& ctx) {
        Json out = Json::array();
        for (const T& item : v) out.push_back(JsonCodec<T>::write(item, ctx));
        return out;
    }
    static bool read(const Json& j, std::vector<T>& out, const ReflectContext& ctx) {
        if (!j.is_array()) return false;
        // Elements start default-constructed, so T needs a default constructor. The JSON replaces
        // the whole list, length included; nothing is merged with the old elements.
        std::vector<T> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!JsonCodec<T>::read(j[i], values[i], ctx)) return false;
        out = std::move(values);
        return true;
    }
};

template <class T, std::size_t N>
struct JsonCodec<std::array<T, N>> {
    static Json write(const std::array<T, N>& v, const ReflectContext& ctx) {
        Json out = Json::array();
        for (const T& item : v) out.push_back(JsonCodec<T>::write(item, ctx));
        return out;
    }
    static bool read(const Json& j, std::array<T, N>& out, const ReflectContext& ctx) {
        if (!j.is_array() || j.size() != N) return false;
        // Starts as a copy of the current array, so T must be copyable but, unlike in the vector
        // codec, needs no default constructor.
        std::array<T, N> values = out;
        for (std::size_t i = 0; i < N; ++i)
            if (!JsonCodec<T>::read(j[i], values[i], ctx)) return false;
        out = std::move(values);
        return true;
    }
};

}  // namespace tb
