/*
 * Stores a class's reflected members in registration order and finds them by linear search. The
 * pointers returned point into the vectors, so adding members later can invalidate them.
 */
#include "engine/core/reflection.h"

namespace tb {

const FieldInfo* TypeInfo::field(std::string_view name) const {
    for (const FieldInfo& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view name) const {
    for (const MethodInfo& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

std::size_t TypeInfo::nextIndex() {
    static std::size_t next = 0;
    return next++;
}

void TypeInfo::addField(FieldInfo f) {
    // A derived class may re-register a base's name: the latest wins.
    for (FieldInfo& existing : fields_)
        if (existing.name == f.name) {
            // Replaced in place, so names stay unique, the search finds the newest entry and the
            // field keeps its position in fields().
            existing = std::move(f);
            return;
        }
    fields_.push_back(std::move(f));
}

void TypeInfo::addMethod(MethodInfo m) {
    for (MethodInfo& existing : methods_)
        if (existing.name == m.name) {
            existing = std::move(m);
            return;
        }
    methods_.push_back(std::move(m));
}

}  // namespace tb
