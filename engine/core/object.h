#pragma once
// Identity of everything a scene owns (objects and components). Each lives in
// a slot of one process-wide table; a slot's generation changes when its
// occupant dies, so an id of a destroyed thing never resolves again, even
// after the slot is reused.
#include <cstdint>

namespace tb {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no object

    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    // The live object with that id, or nullptr once it was destroyed.
    static Object* lookup(ObjectId id);

private:
    ObjectId id_;
};

}  // namespace tb
