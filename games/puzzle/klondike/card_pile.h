#pragma once
// The piles of the patience table. A pile lists its cards bottom first and
// lays them out; which cards it holds, which it lets go and which it takes
// is kept by the table model of the manager, and every change there is laid
// out again here. Each pile is bound to one pile of the model when the
// manager deals.
//   CardPile               every pile
//   InteractableCardPile   a pile with its own drop area (the tableau piles
//                          and the foundations), enabled while it is empty
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/physics2d/colliders2d.h"
#include "games/puzzle/klondike/card.h"
#include "games/puzzle/klondike/card_end_drag_target.h"

namespace tb {

class PatienceTable;

class CardPile : public Behaviour {
public:
    std::vector<Handle<Card>> Cards;  // bottom first

    static void reflect(Reflection<CardPile>& r);

    // The last card, or none.
    Card* TopCard() const;
    // Empties the pile and destroys its cards' objects.
    virtual void Clear();
    // Puts a card on the pile by the pile's rules (a card that lies in
    // another pile is moved, with the cards on it).
    virtual void Add(Card& cardToAdd);
    // Takes the card (with the cards lying on it) out of the pile.
    virtual void Remove(Card& cardToRemove);
    bool CardIsDragable(Card& card);

    // The model pile this pile shows; -1 until the manager binds it.
    int tablePile() const { return tablePile_; }

protected:
    friend class GameManagerSolitaire;

    // Brings `Cards` and every card's pile, side and draw order in line
    // with the model, then places the cards.
    void showTable(const PatienceTable& table, const std::vector<Handle<Card>>& cardInstances, float cardOffset,
                   bool touchDropArea);
    // Places the cards in `Cards` (parent and world position) for this kind of pile.
    virtual void placeCards(float cardOffset) = 0;
    virtual void refreshDropArea() {}
    // Parents a card to `parent` (keeping the world pose) and sets its world position.
    static void put(Card& card, SceneObject& parent, Vec3 position);

    int tablePile_ = -1;
};

class InteractableCardPile : public tb::CardPile, public ICardEndDragTarget {
public:
    Handle<BoxCollider2D> boxCollider;  // the pile's own drop area

    static void reflect(Reflection<InteractableCardPile>& r);

    // Looks up the drop area.
    void awake() override;

    tb::CardPile* CardPile() override { return this; }
    // `topCard` dropped on `bottomCard` of this pile.
    bool CardCanBePutOnCard(Card& bottomCard, Card& topCard);
    // A card dropped on the empty pile's own area.
    bool CardCanBePutOnHere(Card& cardToPutOn) override;

protected:
    // The drop area is on exactly while the pile is empty.
    void refreshDropArea() override;
};

}  // namespace tb
