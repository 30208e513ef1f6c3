#pragma once
// Named fields and methods of components, registered once per class. One
// registry serves delayed calls by method name, button and animation-event
// bindings and the automation driver's get/set/call.
//
//   class Spinner : public Behaviour {
//   public:
//       float speed = 90.0f;
//       void reverse();
//       static void reflect(Reflection<Spinner>& r) {
//           r.field("speed", &Spinner::speed);
//           r.method("reverse", &Spinner::reverse);
//       }
//   };
//
// A class without its own reflect() inherits its base's fields and methods.
#include <functional>
#include <stdexcept>
#include <typeindex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_codec.h"
#include "engine/core/type_name.h"

namespace tb {

class Component;

// A failed get/set/call: `type` is the driver's error type ("badRequest", ...).
class ReflectError : public std::runtime_error {
public:
    ReflectError(std::string type, const std::string& message)
        : std::runtime_error(message), type_(std::move(type)) {}
    const std::string& type() const { return type_; }

private:
    std::string type_;
};

struct FieldInfo {
    std::string name;
    std::function<Json(const Component&, const ReflectContext&)> get;
    // Throws ReflectError when the value does not fit the field.
    std::function<void(Component&, const Json&, const ReflectContext&)> set;
    // Plain member fields only (not properties): the member's type and where
    // it lives in a component, for typed access by name (reflectedField).
    std::type_index type = typeid(void);
    std::function<void*(Component&)> address;
};

struct MethodInfo {
    std::string name;
    int arity = 0;  // 0 or 1
    // `args` is a JSON array; throws ReflectError on a wrong argument.
    std::function<Json(Component&, const Json& args, const ReflectContext&)> call;
};

// A method name that code binds or schedules (a button's binding, a delayed
// call) and that the class does not reflect with that many arguments: a
// fault in the code itself, raised where the name is given so that it fails
// at once, in the first test that builds the binding.
class UnknownMethodName : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TypeInfo {
public:
    explicit TypeInfo(std::string name) : name_(std::move(name)), index_(nextIndex()) {}
    // A small number of its own (0, 1, 2, ... in the order classes are first
    // used), for tables indexed by class.
    std::size_t index() const { return index_; }

    const std::string& name() const { return name_; }
    const FieldInfo* field(std::string_view name) const;
    const MethodInfo* method(std::string_view name) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }

    void addField(FieldInfo f);
    void addMethod(MethodInfo m);

private:
    static std::size_t nextIndex();
    std::string name_;
    std::size_t index_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
};

class TypeReflector {
public:
    explicit TypeReflector(TypeInfo& info) : info_(info) {}

    template <class C, class M>
    TypeReflector& field(std::string name, M C::*member) {
        info_.addField({std::move(name),
                        [member](const Component& c, const ReflectContext& ctx) {
                            return JsonCodec<M>::write(static_cast<const C&>(c).*member, ctx);
                        },
                        [member, name](Component& c, const Json& v, const ReflectContext& ctx) {
                            M value = static_cast<C&>(c).*member;
                            if (!JsonCodec<M>::read(v, value, ctx))
                                throw ReflectError("badRequest", "value does not fit field " + name);
                            static_cast<C&>(c).*member = std::move(value);
                        },
                        typeid(M),
                        [member](Component& c) -> void* { return &(static_cast<C&>(c).*member); }});
        return *this;
    }

    // A field computed by a getter (and optionally written by a setter).
    template <class C, class V>
    TypeReflector& property(std::string name, std::function<V(const C&)> getter,
                            std::function<void(C&, V)> setter = {}) {
        FieldInfo f{std::move(name),
                    [getter](const Component& c, const ReflectContext& ctx) {
                        return JsonCodec<V>::write(getter(static_cast<const C&>(c)), ctx);
                    },
                    {},
                    typeid(void),
                    {}};
        std::string fieldName = f.name;
        f.set = [setter, fieldName](Component& c, const Json& v, const ReflectContext& ctx) {
            if (!setter) throw ReflectError("badRequest", "field " + fieldName + " is read-only");
            V value{};
            if (!JsonCodec<V>::read(v, value, ctx))
                throw ReflectError("badRequest", "value does not fit field " + fieldName);
            setter(static_cast<C&>(c), std::move(value));
        };
        info_.addField(std::move(f));
        return *this;
    }

    template <class C, class R>
    TypeReflector& method(std::string name, R (C::*fn)()) {
        info_.addMethod({std::move(name), 0, [fn](Component& c, const Json&, const ReflectContext& ctx) {
                             return invokeAndWrite<R>([&] { return (static_cast<C&>(c).*fn)(); }, ctx);
                         }});
        return *this;
    }

    template <class C, class R>
    TypeReflector& method(std::string name, R (C::*fn)() const) {
        info_.addMethod({std::move(name), 0, [fn](Component& c, const Json&, const ReflectContext& ctx) {
                             return invokeAndWrite<R>([&] { return (static_cast<C&>(c).*fn)(); }, ctx);
                         }});
        return *this;
    }

    template <class C, class R, class A>
    TypeReflector& method(std::string name, R (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        static_assert(std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                          std::is_same_v<Arg, bool> || std::is_same_v<Arg, std::string>,
                      "reflected methods take no argument, or one int, float, bool or string");
        std::string methodName = name;
        info_.addMethod({std::move(name), 1,
                         [fn, methodName](Component& c, const Json& args, const ReflectContext& ctx) {
                             if (!args.is_array() || args.size() != 1)
                                 throw ReflectError("badRequest", methodName + " takes one argument");
                             Arg value{};
                             if (!JsonCodec<Arg>::read(args[0], value, ctx))
                                 throw ReflectError("badRequest", "wrong argument type for " + methodName);
                             return invokeAndWrite<R>([&] { return (static_cast<C&>(c).*fn)(value); }, ctx);
                         }});
        return *this;
    }

private:
    template <class R, class F>
    static Json invokeAndWrite(F&& f, const ReflectContext& ctx) {
        if constexpr (std::is_void_v<R>) {
            f();
            return nullptr;
        } else {
            return JsonCodec<std::remove_cvref_t<R>>::write(f(), ctx);
        }
    }

    TypeInfo& info_;
};

// Behaviours write `static void reflect(Reflection<Self>& r)`.
template <class>
using Reflection = TypeReflector;

template <class T>
const TypeInfo& typeInfoOf() {
    static const TypeInfo info = [] {
        TypeInfo built(typeNameOf<T>());
        TypeReflector r(built);
        if constexpr (requires { T::reflect(r); }) T::reflect(r);
        return built;
    }();
    return info;
}

}  // namespace tb
