#pragma once
// A slime-kind button: chooses its kind's texture, colour and springiness,
// resets the sheet to rest in that colour and logs the choice.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "games/creative/slime/jelly_information.h"
#include "games/creative/slime/slime_manager.h"

namespace tb {

class slimeButton : public Behaviour {
public:
    Handle<SlimeManager> Slimemanagerref;
    JellyInformation jellyInfoInstance;
    int number = 0;  // index into the sheet's minetextures

    static void reflect(Reflection<slimeButton>& r) {
        r.field("Slimemanagerref", &slimeButton::Slimemanagerref);
        r.field("jellyInfoInstance", &slimeButton::jellyInfoInstance);
        r.field("number", &slimeButton::number);
        r.method("ButtonFunction", &slimeButton::ButtonFunction);
    }

    void ButtonFunction();
};

}  // namespace tb
