/*
 * Links a card's scene object to its entry in the manager's table model. Questions about dragging
 * and dropping go through the card's pile to that model, while turns and moves are written to the
 * model by tableIndex_. The renderer then follows: showPicture() picks the picture for the current
 * side.
 */
#include "games/puzzle/klondike/card.h"

#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/puzzle/klondike/card_pile.h"
#include "games/puzzle/klondike/game_manager_solitaire.h"

namespace tb {

void Card::reflect(Reflection<Card>& r) {
    r.field("value", &Card::value);
    r.field("type", &Card::type);
    r.field("Color", &Card::Color);
    r.field("CurrentlyShowingSide", &Card::CurrentlyShowingSide);
    r.field("positionOnStartDrag", &Card::positionOnStartDrag);
    r.property<Card, Handle<tb::CardPile>>("CardPile", [](const Card& c) { return c.cardPile_; });
    r.property<Card, int>(
        "SortingOrder", [](const Card& c) { return c.SortingOrder(); },
        [](Card& c, int order) { c.setSortingOrder(order); });
    r.property<Card, std::string>("sprite", [](const Card& c) { return c.sprite ? c.sprite->name : std::string(); });
    r.method("IsDragable", &Card::IsDragable);
}

void Card::awake() {
    Color = colorOf(type);
    renderer_ = object().get<SpriteRenderer>();
    collider_ = object().get<BoxCollider2D>();
    // The face must be taken here, before showPicture() can put the back on the renderer. A sprite
    // that is already set is kept.
    if (renderer_ && !sprite) sprite = renderer_->sprite;
}

tb::CardPile* Card::CardPile() { return cardPile_.get(); }

bool Card::CardCanBePutOnHere(Card& cardToPutOn) {
    // Only an InteractableCardPile accepts drops, so a card in any other pile, or in none,
    // refuses.
    auto* pile = dynamic_cast<InteractableCardPile*>(cardPile_.get());
    return pile && pile->CardCanBePutOnCard(*this, cardToPutOn);
}

void Card::ShowSide(CardSide side) {
    GameManagerSolitaire* table = GameManagerSolitaire::Instance.get();
    // The model has to learn the side too: showTable() copies the model's side onto the card and
    // would otherwise turn it back at the next layout.
    if (table && tableIndex_ >= 0) table->table().turn(tableIndex_, side);
    CurrentlyShowingSide = side;
    showPicture();
}

void Card::showPicture() {
    if (!renderer_) return;
    GameManagerSolitaire* table = GameManagerSolitaire::Instance.get();
    if (CurrentlyShowingSide == CardSide::Back)
        renderer_->sprite = table ? table->cardBack : nullptr;
    else
        renderer_->sprite = sprite;
}

bool Card::IsDragable() {
    tb::CardPile* pile = cardPile_.get();
    return pile && pile->CardIsDragable(*this);
}

void Card::Move(tb::CardPile& newCardPile, bool checkForAutoComplete) {
    GameManagerSolitaire* table = GameManagerSolitaire::Instance.get();
    // A card or pile not yet bound to the model has index -1; the move is then dropped without any
    // effect.
    if (!table || tableIndex_ < 0 || newCardPile.tablePile() < 0) return;
    table->table().move(tableIndex_, newCardPile.tablePile());
    // The model must hold the new order before the manager reacts, and the end check comes last so
    // that it judges the finished move.
    table->cardsMoved();
    if (checkForAutoComplete) table->CheckIfFinishedOrReadyForAutoComplete();
}

int Card::SortingOrder() const { return renderer_ ? renderer_->sortingOrder : 0; }

void Card::setSortingOrder(int order) {
    if (SpriteRenderer* r = renderer_.get()) r->sortingOrder = order;
}

}  // namespace tb
