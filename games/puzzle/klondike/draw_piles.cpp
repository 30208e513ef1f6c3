// The stock and the waste.
#include <algorithm>

#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "games/puzzle/klondike/closed_draw_pile.h"
#include "games/puzzle/klondike/game_manager_solitaire.h"
#include "games/puzzle/klondike/open_draw_pile.h"
#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb {

void ClosedDrawPile::reflect(Reflection<ClosedDrawPile>& r) {
    CardPile::reflect(r);
    r.field("openDrawPile", &ClosedDrawPile::openDrawPile);
    r.method("OnClick", &ClosedDrawPile::OnClick);
}

void ClosedDrawPile::OnClick() {
    // The empty stock hands over to the waste, which records its own undo step. Returning here
    // keeps one tap to one step.
    if (Cards.empty()) {
        if (OpenDrawPile* waste = openDrawPile.get()) waste->AddAllBackToClosedDrawPile();
        return;
    }
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    if (!manager || !openDrawPile) return;
    // The table has to be recorded before the draw, since undo puts back exactly what was
    // recorded. The layout comes last because it shows the model as it then stands.
    manager->rememberTable();
    manager->table().drawFromStock();
    manager->cardsMoved();
}

void ClosedDrawPile::placeCards(float) {
    for (const Handle<Card>& card : Cards)
        if (card) put(*card, object(), transform().position());
}

void OpenDrawPile::reflect(Reflection<OpenDrawPile>& r) {
    CardPile::reflect(r);
    r.field("closedDrawPile", &OpenDrawPile::closedDrawPile);
    r.method("AddAllBackToClosedDrawPile", &OpenDrawPile::AddAllBackToClosedDrawPile);
    r.method("SetCardPositions", &OpenDrawPile::SetCardPositions);
}

void OpenDrawPile::AddAllBackToClosedDrawPile() {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    // With the waste empty as well, a tap would otherwise add an undo step that changes nothing.
    if (!manager || !closedDrawPile || Cards.empty()) return;
    manager->rememberTable();
    manager->table().recycleWaste();
    manager->cardsMoved();
}

void OpenDrawPile::SetCardPositions() {
    const Vec3 origin = transform().position();
    const int count = static_cast<int>(Cards.size());
    // Only the top three cards are spread. With 5 cards and an offset of 0.4 the walk from the top
    // gives x shifts of 0.8, 0.4 and 0, and the two cards below stay at 0 because fan is held at
    // zero.
    int fan = std::min(count - 1, 2);
    for (int i = count - 1; i >= 0; --i) {
        Card* card = Cards[static_cast<std::size_t>(i)].get();
        if (!card) continue;
        put(*card, object(), origin + Vec3{cardOffset_ * static_cast<float>(std::max(fan, 0)), 0.0f, 0.0f});
        --fan;
    }
}

void OpenDrawPile::placeCards(float cardOffset) {
    // Kept so that SetCardPositions, which takes no argument and can also be called by name,
    // spreads the cards by the same distance.
    cardOffset_ = cardOffset;
    SetCardPositions();
}

}  // namespace tb
