#pragma once
// One playing card on the patience table: its value and suit (set in its
// template), the side it shows, the pile it belongs to and its draw order.
// The card object carries a sprite renderer and a box collider. What a card
// may do is decided by the table model the manager holds; the card shows it,
// gliding to each new place (drawn above the resting cards meanwhile) and
// shaking when a tap finds it nowhere to go.
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/puzzle/klondike/card_end_drag_target.h"
#include "games/puzzle/klondike/rules/card_kinds.h"

namespace tb {

class Card : public Behaviour, public ICardEndDragTarget {
public:
    int value = 1;                          // 1 (ace) to 13 (king)
    CardType type = CardType::None;
    CardColor Color = CardColor::Black;     // from the suit when the card is created
    CardSide CurrentlyShowingSide = CardSide::Front;
    std::shared_ptr<Sprite> sprite;         // the face, read from the renderer when created
    Vec3 positionOnStartDrag;               // world position when the current drag began

    static void reflect(Reflection<Card>& r);

    // Derives the colour and remembers the face picture.
    void awake() override;
    // Draws a gliding card, and the cards lying on it, above the resting ones.
    void lateUpdate() override;

    // The pile the card belongs to; none before the deal.
    tb::CardPile* CardPile() override;
    // As a drop target: the rules of this card's pile for `cardToPutOn` laid on it.
    bool CardCanBePutOnHere(Card& cardToPutOn) override;

    // Shows the table's card back or the card's own face.
    void ShowSide(CardSide side);
    // Whether its pile lets it be dragged.
    bool IsDragable();
    // To another pile with the cards lying on it, with the place sound;
    // the end check follows when asked (moves made by a drop).
    void Move(tb::CardPile& newCardPile, bool checkForAutoComplete);

    // The renderer's draw order: higher is drawn on top.
    int SortingOrder() const;
    void setSortingOrder(int order);

    SpriteRenderer* renderer() const { return renderer_.get(); }
    BoxCollider2D* boxCollider() const { return collider_.get(); }
    // The card's number on the table model (-1 before the manager spawned it).
    int tableIndex() const { return tableIndex_; }

    // Brings the card to `localPosition` under its parent: a short glide
    // when `glide` is set and it is elsewhere, else at once.
    void placeAt(Vec3 localPosition, bool glide);
    // Where the card comes to rest in the world once every glide under way
    // (its own and those of the cards it lies on) has ended. Piles and cards
    // are only ever moved, never turned or scaled.
    Vec3 restingPosition() const;
    // Ends a glide or a shake at once, the card at its place.
    void settle();
    // A short shake on the spot: the card has nowhere to go.
    void shake();
    // Gliding, or lying on a card that glides.
    bool gliding() const;

    // Seconds of the glide from one place to another.
    static constexpr float kGlideSeconds = 0.16f;
    // Draw-order lift of a gliding card over the resting ones (above a dragged card's).
    static constexpr int kGlideOrderLift = 200;

private:
    friend class GameManagerSolitaire;
    friend class CardPile;

    void showPicture();
    void stopMotion();

    enum class Motion { None, Glide, Shake };

    Handle<tb::CardPile> cardPile_;
    Handle<SpriteRenderer> renderer_;
    Handle<BoxCollider2D> collider_;
    int tableIndex_ = -1;
    int restingOrder_ = 0;      // the draw order in its pile
    bool glideLifted_ = false;  // drawn above the resting cards for a glide
    Motion motion_ = Motion::None;
    TweenId motionTween_ = 0;
    Vec3 motionEnd_;            // local position the glide or shake ends on
};

}  // namespace tb
