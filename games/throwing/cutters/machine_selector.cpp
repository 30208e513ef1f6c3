/*
 * Switches between the gold and metal machines: each tab leads to show, which releases the
 * outgoing hold button, swaps which machine and button are active, and recolours the tabs.
 */
#include "games/throwing/cutters/machine_selector.h"

#include "engine/core/scene_object.h"
#include "games/throwing/cutters/gold_machine.h"
#include "games/throwing/cutters/metal_machine.h"

namespace tb {
namespace {

const Color kLit{1.0f, 0.82f, 0.25f, 1.0f};
const Color kDim{0.85f, 0.87f, 0.92f, 1.0f};

}  // namespace

void CuttingMachineSelector::reflect(Reflection<CuttingMachineSelector>& r) {
    using S = CuttingMachineSelector;
    r.field("goldMachine", &S::goldMachine);
    r.field("metalMachine", &S::metalMachine);
    r.field("goldButton", &S::goldButton);
    r.field("metalButton", &S::metalButton);
    r.method("ShowGold", &S::ShowGold);
    r.method("ShowMetal", &S::ShowMetal);
}

void CuttingMachineSelector::ShowGold() { show(true); }
void CuttingMachineSelector::ShowMetal() { show(false); }

// For ShowMetal, gold is false: the gold button is released and hidden with its machine, the metal
// pair appears, and the metal tab turns kLit. Without the release, iscut would stay true and the
// cutter would move unheld when its machine came back.
void CuttingMachineSelector::show(bool gold) {
    // A button hidden while held never hears its finger lift.
    if (SceneObject* b = goldButton.get(); b && !gold)
        if (GoldMechineControl* hold = b->get<GoldMechineControl>()) hold->OnPointerUp();
    if (SceneObject* b = metalButton.get(); b && gold)
        if (MetalMechineControl* hold = b->get<MetalMechineControl>()) hold->OnPointerUp();
    setActive(goldMachine, gold);
    setActive(goldButton, gold);
    setActive(metalMachine, !gold);
    setActive(metalButton, !gold);
    if (Image* tab = goldTab.get()) tab->color = gold ? kLit : kDim;
    if (Image* tab = metalTab.get()) tab->color = gold ? kDim : kLit;
}

}  // namespace tb
