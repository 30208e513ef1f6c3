/*
 * Shows one card of the table model and passes moves on to that model. Rule questions go through
 * the card's pile, while Move and ShowSide reach the model through the manager. On screen, glide
 * and shake share one slot (motion_, motionTween_, motionEnd_), so starting one ends the other. A
 * card lying on another is its child, which is why gliding and restingPosition climb the parents.
 */
#include "games/puzzle/klondike/card.h"

#include <cmath>
#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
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
    // A face set beforehand is kept. Otherwise it is read now, before showPicture can put the card
    // back into the renderer.
    if (renderer_ && !sprite) sprite = renderer_->sprite;
}

tb::CardPile* Card::CardPile() { return cardPile_.get(); }

// Only an InteractableCardPile takes dropped cards; on a card of another kind of pile, or of none,
// the answer is no.
bool Card::CardCanBePutOnHere(Card& cardToPutOn) {
    auto* pile = dynamic_cast<InteractableCardPile*>(cardPile_.get());
    return pile && pile->CardCanBePutOnCard(*this, cardToPutOn);
}

// Turns the card in the model too, so that the next showTable, which copies sides from the model,
// does not undo it.
void Card::ShowSide(CardSide side) {
    GameManagerSolitaire* table = GameManagerSolitaire::Instance.get();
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
    if (!table || tableIndex_ < 0 || newCardPile.tablePile() < 0) return;
    // Must come before the model changes, so that the manager sees the table as it was before the
    // move.
    table->rememberTable();
    table->table().move(tableIndex_, newCardPile.tablePile());
    table->cardsMoved();
    if (PatienceTable::kindOf(newCardPile.tablePile()) == PileKind::Foundation)
        table->cardWentHome(newCardPile.tablePile());
    if (checkForAutoComplete) table->CheckIfFinishedOrReadyForAutoComplete();
}

int Card::SortingOrder() const { return renderer_ ? renderer_->sortingOrder : 0; }

void Card::setSortingOrder(int order) {
    if (SpriteRenderer* r = renderer_.get()) r->sortingOrder = order;
}

// Touches the draw order only when the lift begins or ends: a card resting at order 3 is drawn at
// 203 during the glide and at 3 again afterwards.
void Card::lateUpdate() {
    const bool lift = gliding();
    if (lift == glideLifted_) return;
    glideLifted_ = lift;
    setSortingOrder(restingOrder_ + (lift ? kGlideOrderLift : 0));
}

void Card::placeAt(Vec3 localPosition, bool glide) {
    // A repeated layout with the same target leaves the running motion alone; restarting it each
    // time would keep the card from arriving. A shake goes on as well, since it ends on its own
    // resting place.
    if (motion_ != Motion::None && motionEnd_ == localPosition) return;  // on its way there already
    stopMotion();
    Transform& t = transform();
    // The length is squared, so 1e-8 means closer than 0.0001 units: such a card is set down
    // without a tween.
    if (!glide || sqrLength(t.localPosition() - localPosition) < 1e-8f) {
        t.setLocalPosition(localPosition);
        return;
    }
    motion_ = Motion::Glide;
    motionEnd_ = localPosition;
    motionTween_ = tweenMoveLocal(t, localPosition, kGlideSeconds)
                       .ease(Ease::OutCubic)
                       .onComplete([this] {
                           motion_ = Motion::None;
                           motionTween_ = 0;
                       })
                       .id();
}

// Adds up the local end positions from the bottom card of the run upwards, starting at the world
// position of the parent that is no card. With that parent at y 2, a card ending at -0.3 and
// another on it ending at -0.3 rest at 1.7 and 1.4.
Vec3 Card::restingPosition() const {
    const SceneObject* parent = object().parent();
    Vec3 base{};
    if (parent) {
        const Card* below = parent->get<Card>();
        base = below ? below->restingPosition() : parent->transform().position();
    }
    return base + (motion_ != Motion::None ? motionEnd_ : transform().localPosition());
}

void Card::settle() {
    // The end position has to be written before stopMotion, which resets motion_ to None.
    if (motion_ != Motion::None) transform().setLocalPosition(motionEnd_);
    stopMotion();
    if (glideLifted_) {
        glideLifted_ = false;
        setSortingOrder(restingOrder_);
    }
}

void Card::shake() {
    // Settling first makes the position read below the true resting place, not a point halfway
    // through a glide or an earlier shake.
    settle();
    constexpr float kSeconds = 0.32f;
    constexpr float kWidth = 0.07f;  // world units to each side
    constexpr float kSwings = 3.0f;
    motion_ = Motion::Shake;
    motionEnd_ = transform().localPosition();
    const Vec3 rest = motionEnd_;
    // Shared because the tween's getter and setter are separate lambdas that must see the same
    // value.
    auto progress = std::make_shared<float>(0.0f);
    motionTween_ = tweenFloat(
                       *this, [progress] { return *progress; },
                       [this, progress, rest](float p) {
                           *progress = p;
                           // Three full sine swings that fade out linearly: at p = 1/12 the offset
                           // peaks near 0.064, and at p = 1 it is zero.
                           const float swing = std::sin(p * kSwings * 2.0f * kPi) * kWidth * (1.0f - p);
                           transform().setLocalPosition(rest + Vec3{swing, 0.0f, 0.0f});
                       },
                       1.0f, kSeconds)
                       .ease(Ease::Linear)
                       .onComplete([this, rest] {
                           transform().setLocalPosition(rest);
                           motion_ = Motion::None;
                           motionTween_ = 0;
                       })
                       .id();
}

// A shake does not count, so a shaking card keeps its resting draw order.
bool Card::gliding() const {
    if (motion_ == Motion::Glide) return true;
    const SceneObject* parent = object().parent();
    const Card* below = parent ? parent->get<Card>() : nullptr;
    return below && below->gliding();
}

void Card::stopMotion() {
    // Id 0 stands for no running tween, so the call is harmless on a card at rest.
    if (motionTween_ != 0) animation(scene()).kill(motionTween_);
    motion_ = Motion::None;
    motionTween_ = 0;
}

}  // namespace tb
