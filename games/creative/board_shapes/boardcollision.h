#pragma once
// A hole of the board: the shape whose tag matches `shapename` drops in
// when it meets the hole, and the hole shows the fitted shape. The ninth
// fit brings the celebration and, two seconds later, a new lay-out.
#include <string>

#include "engine/core/behaviour.h"

namespace tb {

class boardcollision : public Behaviour {
public:
    std::string shapename;  // the tag of the shape this hole takes

    static void reflect(Reflection<boardcollision>& r) {
        r.field("shapename", &boardcollision::shapename);
        r.method("Dropsound", &boardcollision::Dropsound);
        r.method("restartgame", &boardcollision::restartgame);
    }

    void onTriggerEnter(Collider& other) override;
    void Dropsound();
    void restartgame();
};

}  // namespace tb
