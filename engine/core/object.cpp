/*
 * Hands each object a slot and generation on construction and retires that pair on destruction, so
 * lookup needs only an index and a compare.
 */
#include "engine/core/object.h"

#include <vector>

namespace tb {
namespace {

struct Slot {
    Object* occupant = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

// Built during the first constructor or lookup, so it outlives even static objects, whose
// destructors still use it.
SlotTable& table() {
    static SlotTable instance;
    return instance;
}

}  // namespace

Object::Object() {
    SlotTable& t = table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].occupant = this;
    id_ = {index, t.slots[index].generation};
}

Object::~Object() {
    SlotTable& t = table();
    Slot& slot = t.slots[id_.index];
    slot.occupant = nullptr;
    // Ids given out earlier stop matching here: after {0, 1} dies, slot 0 issues {0, 2}.
    if (++slot.generation == 0) slot.generation = 1;  // 0 means "none"
    t.free.push_back(id_.index);
}

Object* Object::lookup(ObjectId id) {
    if (id.generation == 0) return nullptr;
    SlotTable& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.occupant : nullptr;
}

}  // namespace tb
