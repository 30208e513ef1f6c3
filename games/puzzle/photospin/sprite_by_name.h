#pragma once
// Gives its object's sprite renderer the registry's sprite of that name the
// first time the object shows, so pictures that may never be seen are
// never drawn.
#include <string>

#include "engine/core/behaviour.h"

namespace tb {

class SpriteByName : public Behaviour {
public:
    std::string spriteName;

    static void reflect(Reflection<SpriteByName>& r) { r.field("spriteName", &SpriteByName::spriteName); }

    void onEnable() override;
};

}  // namespace tb
