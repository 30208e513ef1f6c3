#pragma once
// Shows one of the two machines at a time, with its own hold button; a
// machine left while its button is held lets go of it.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/ui/image.h"

namespace tb {

class CuttingMachineSelector : public Behaviour {
public:
    Handle<SceneObject> goldMachine, metalMachine;
    Handle<SceneObject> goldButton, metalButton;   // the hold buttons
    Handle<Image> goldTab, metalTab;               // the tabs, lit for the machine shown

    static void reflect(Reflection<CuttingMachineSelector>& r);

    void ShowGold();
    void ShowMetal();

private:
    void show(bool gold);
};

}  // namespace tb
