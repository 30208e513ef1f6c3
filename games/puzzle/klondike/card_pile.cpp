/*
 * Mirrors one pile of the table model as a list of card handles. Changes run one way: Add and
 * Remove alter the model and then have the manager lay out the table, and showTable rebuilds the
 * list from the model. A pile whose tablePile_ is negative has no counterpart there, so those
 * calls leave it alone. Rule questions are answered by the model once pile and card numbers have
 * been checked.
 */
#include "games/puzzle/klondike/card_pile.h"

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/physics2d/colliders2d.h"
#include "games/puzzle/klondike/game_manager_solitaire.h"
#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb {

void CardPile::reflect(Reflection<CardPile>& r) {
    r.field("Cards", &CardPile::Cards);
    r.property<CardPile, Handle<Card>>("TopCard", [](const CardPile& p) { return Handle<Card>(p.TopCard()); });
    r.method("Clear", &CardPile::Clear);
}

Card* CardPile::TopCard() const { return Cards.empty() ? nullptr : Cards.back().get(); }

void CardPile::Clear() {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    for (const Handle<Card>& card : Cards)
        if (Card* c = card.get()) scene().destroy(c->object());
    Cards.clear();
    if (manager && tablePile_ >= 0) manager->table().clear(tablePile_);
    // Comes last because the drop area depends on whether Cards is empty.
    refreshDropArea();
}

void CardPile::Add(Card& cardToAdd) {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    if (!manager || tablePile_ < 0 || cardToAdd.tableIndex() < 0) return;
    manager->table().add(tablePile_, cardToAdd.tableIndex());
    manager->layOutTable();
}

void CardPile::Remove(Card& cardToRemove) {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    // A card that belongs to another pile is ignored, so the model cannot lose it through the
    // wrong pile.
    if (!manager || cardToRemove.CardPile() != this || cardToRemove.tableIndex() < 0) return;
    manager->table().remove(cardToRemove.tableIndex());
    manager->layOutTable();
}

bool CardPile::CardIsDragable(Card& card) {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    return manager && card.CardPile() == this && card.tableIndex() >= 0 &&
           manager->table().isDraggable(card.tableIndex());
}

// Cards is filled in the model's order, first id at the bottom. This is also where each card
// learns its pile, which the ownership checks in this class compare against.
void CardPile::showTable(const PatienceTable& table, const std::vector<Handle<Card>>& cardInstances, float cardOffset,
                         bool touchDropArea) {
    if (tablePile_ < 0) return;
    Cards.clear();
    const std::vector<int>& ids = table.pile(tablePile_);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::size_t id = static_cast<std::size_t>(ids[i]);
        Card* card = id < cardInstances.size() ? cardInstances[id].get() : nullptr;
        if (!card) continue;
        Cards.push_back(card);
        card->cardPile_ = this;
        // Written straight to the card, since ShowSide would turn it in the model, which already
        // holds this side.
        if (card->CurrentlyShowingSide != table.card(ids[i]).side) {
            card->CurrentlyShowingSide = table.card(ids[i]).side;
            card->showPicture();
        }
        // Counted from the cards actually found, not from i: if the second of three ids has no
        // instance, the others still get orders 0 and 1.
        card->restingOrder_ = static_cast<int>(Cards.size()) - 1;
        // A card in mid-glide keeps its lift, as lateUpdate only acts when the lift changes and
        // would not restore it.
        card->setSortingOrder(card->restingOrder_ + (card->glideLifted_ ? Card::kGlideOrderLift : 0));
    }
    placeCards(cardOffset);
    if (touchDropArea) refreshDropArea();
}

// Hangs the card under a pile or another card and turns the world position into a local one: with
// the parent resting at y 2.0 and a target of 1.7, the card is placed at -0.3.
void CardPile::put(Card& card, SceneObject& parent, Vec3 position) {
    SceneObject& o = card.object();
    if (o.parent() != &parent) {
        // A card may still hang below the one it is about to carry; free that one first.
        if (parent.isDescendantOf(o)) parent.setParent(o.parent(), true);
        o.setParent(&parent, true);
    }
    // The place is taken from where the parent comes to rest, so that a run
    // whose cards glide together ends fanned as it should.
    const Card* below = parent.get<Card>();
    const Vec3 base = below ? below->restingPosition() : parent.transform().position();
    const GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    card.placeAt(position - base, manager && manager->glidesCards());
}

void InteractableCardPile::reflect(Reflection<InteractableCardPile>& r) {
    CardPile::reflect(r);
    r.field("boxCollider", &InteractableCardPile::boxCollider);
}

void InteractableCardPile::awake() { boxCollider = object().get<BoxCollider2D>(); }

// The bottom card must belong to this pile; the top card may come from anywhere on the table.
bool InteractableCardPile::CardCanBePutOnCard(Card& bottomCard, Card& topCard) {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    return manager && bottomCard.CardPile() == this && bottomCard.tableIndex() >= 0 && topCard.tableIndex() >= 0 &&
           manager->table().canPutOnCard(bottomCard.tableIndex(), topCard.tableIndex());
}

bool InteractableCardPile::CardCanBePutOnHere(Card& cardToPutOn) {
    GameManagerSolitaire* manager = GameManagerSolitaire::Instance.get();
    return manager && tablePile_ >= 0 && cardToPutOn.tableIndex() >= 0 &&
           manager->table().canPutOnEmpty(tablePile_, cardToPutOn.tableIndex());
}

// The pile's own collider is on only while it holds no cards; otherwise its cards serve as the
// drop targets.
void InteractableCardPile::refreshDropArea() {
    if (BoxCollider2D* area = boxCollider.get()) area->setEnabled(Cards.empty());
}

}  // namespace tb
