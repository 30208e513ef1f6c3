/*
 * Turns the primary pointer's press, hold and release into card drags, taps and refusals. Each
 * frame update reads the pointer once; press may pick a card up, and release chooses between a
 * drop and a tap by whether the pointer travelled. The card in hand, the card pressed in vain and
 * two flags carry the gesture from frame to frame. A picked-up card is raised in draw order, and
 * the paths that cancel, tap or send it back take the same amount off again.
 */
#include "games/puzzle/klondike/mouse_drag_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/event_system.h"
#include "games/puzzle/klondike/card_pile.h"
#include "games/puzzle/klondike/closed_draw_pile.h"
#include "games/puzzle/klondike/draw_pile_tap.h"
#include "games/puzzle/klondike/extension_methods_generic.h"
#include "games/puzzle/klondike/game_manager_solitaire.h"
#include "platform/log.h"

namespace tb {

void MouseDragManager::reflect(Reflection<MouseDragManager>& r) {
    using M = MouseDragManager;
    r.field("mainCamera", &M::mainCamera);
    r.field("currentlyDraggedCard", &M::currentlyDraggedCard);
    r.field("positionLastFrame", &M::positionLastFrame);
    r.field("cardLayerMask", &M::cardLayerMask);
    r.field("debugMode", &M::debugMode);
    r.field("draggingEnabled", &M::draggingEnabled);
}

void MouseDragManager::awake() { instance = this; }

void MouseDragManager::start() { mainCamera = Camera::main(scene()); }

Vec2 MouseDragManager::pointerWorldPosition() const {
    const Camera* camera = mainCamera.get();
    // Without a camera the pointer seems to stand still, so a held card does not jump.
    if (!camera) return positionLastFrame;
    const Vec2 screen = input().mousePosition();
    const Vec3 world = camera->screenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y};
}

void MouseDragManager::update() {
    if (!draggingEnabled) return;
    const Vec2 pointer = pointerWorldPosition();
    Card* dragged = currentlyDraggedCard.get();
    if (input().getMouseButtonDown(0)) {
        press(pointer);
    } else if (input().getMouseButton(0) && pressed_) {
        // Squared lengths are compared: a slop of 0.15 gives 0.0225, so a shift of (0.1, 0.1),
        // squared 0.02, is still a tap. Once set, the flag stays until the next press, so coming
        // back to the start does not turn a drag into a tap.
        if (sqrLength(pointer - pressPoint_) > kTapSlop * kTapSlop) travelled_ = true;
        if (dragged && sqrLength(pointer - positionLastFrame) >= 1e-10f) {
            if (debugMode) logInfo("Drag is continuing on " + dragged->object().name());
            // The card moves by the pointer's change and is not centred on the pointer, so it
            // stays held at the point where it was gripped.
            const Vec2 change = pointer - positionLastFrame;
            Transform& t = dragged->transform();
            t.setPosition(t.position() + Vec3{change.x, change.y, 0.0f});
        }
    } else if (input().getMouseButtonUp(0) && pressed_) {
        // The frame of the release can bring movement that the held branch never saw, so the
        // distance is tested once more before a tap or a drop is chosen.
        if (sqrLength(pointer - pressPoint_) > kTapSlop * kTapSlop) travelled_ = true;
        release(dragged);
    }
    // Kept up to date with no button down as well, so the first step of a drag measures from the
    // frame just before it.
    positionLastFrame = pointer;
}

void MouseDragManager::press(Vec2 point) {
    pressed_ = false;
    pressedCard_ = nullptr;
    // pressed_ is still false here, so update ignores the hold and the release of this press too.
    if (isPointerOverUi(scene())) return;  // a button's press, not the table's
    pressed_ = true;
    travelled_ = false;
    pressPoint_ = point;
    if (GameManagerSolitaire* table = GameManagerSolitaire::Instance.get())
        if (AudioSource* sound = table->click.get()) sound->play();
    // A press on the stock draws (its tap area answers it); the card it
    // draws is not picked up by the same press.
    for (Collider2D* collider : Physics2D::overlapPointAll(scene(), point, Physics2D::kAllLayers))
        if (collider->object().get<DrawPileTap>()) return;
    pickUpCardAt(point);
}

void MouseDragManager::release(Card* dragged) {
    pressed_ = false;
    if (dragged) {
        if (debugMode) logInfo("Drag is ending on " + dragged->object().name());
        currentlyDraggedCard = nullptr;
        if (travelled_)
            drop(*dragged);
        else
            tapCard(*dragged);
    } else if (Card* card = pressedCard_.get(); card && !travelled_) {
        refuse(*card);
    }
    pressedCard_ = nullptr;
}

// The card stays where it was let go, so the caller has to lay the table out. With pressed_
// cleared, the button's later release does nothing.
void MouseDragManager::cancelDrag() {
    if (Card* card = currentlyDraggedCard.get()) liftDrawOrder(*card, -kDragOrderLift);
    currentlyDraggedCard = nullptr;
    pressedCard_ = nullptr;
    pressed_ = false;
}

void MouseDragManager::pickUpCardAt(Vec2 point) {
    // Overlapping cards come in no assumed order, so the highest draggable card and the highest
    // card of any sort are both tracked by sorting order.
    Card* best = nullptr;
    Card* topmost = nullptr;
    for (Collider2D* collider : Physics2D::overlapPointAll(scene(), point, cardLayerMask)) {
        Card* card = collider->object().get<Card>();
        if (!card) continue;
        if (card->IsDragable() && (!best || card->SortingOrder() > best->SortingOrder())) best = card;
        if (!topmost || card->SortingOrder() > topmost->SortingOrder()) topmost = card;
    }
    if (!best) {
        // A face-down or covered card: a tap on it shakes it. The stock's
        // own cards answer a tap by drawing instead.
        const GameManagerSolitaire* table = GameManagerSolitaire::Instance.get();
        const tb::CardPile* stock = table ? table->closedDrawPile.get() : nullptr;
        if (topmost && topmost->CardPile() != stock) pressedCard_ = topmost;
        return;
    }
    if (currentlyDraggedCard) return;
    // A card still gliding (or lying on one) comes to rest before it is taken.
    if (tb::CardPile* pile = best->CardPile())
        for (const Handle<Card>& card : pile->Cards)
            if (card) card->settle();
    currentlyDraggedCard = best;
    // Recorded after the pile has settled, so it is the card's resting place and not a point on
    // its glide.
    best->positionOnStartDrag = best->transform().position();
    liftDrawOrder(*best, kDragOrderLift);
}

void MouseDragManager::drop(Card& card) {
    BoxCollider2D* area = card.boxCollider();
    std::vector<Collider2D*> touching;
    if (area) touching = Physics2D::overlapCollider(*area, Physics2D::kAllLayers);
    ExtensionMethods_Generic::ColliderMap<ICardEndDragTarget> targets;
    if (ExtensionMethods_Generic::ContainsComponent(touching, targets)) {
        // Refusing targets go before the nearest is chosen, so a close pile that cannot take the
        // card does not hide a farther one that can. Walking from the back keeps the indices still
        // to be tested valid after an erase.
        for (std::size_t i = targets.size(); i-- > 0;)
            if (!targets[i].second->CardCanBePutOnHere(card)) targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const Vec3 at = card.transform().position();
    if (ICardEndDragTarget* target = ExtensionMethods_Generic::GetClosest(targets, {at.x, at.y})) {
        if (tb::CardPile* pile = target->CardPile()) {
            card.Move(*pile, true);
            return;
        }
    }
    liftDrawOrder(card, -kDragOrderLift);
    // Back to where the drag began, gliding there as every card the table places.
    if (GameManagerSolitaire* table = GameManagerSolitaire::Instance.get())
        table->layOutTable();
    else
        card.transform().setPosition(card.positionOnStartDrag);
}

void MouseDragManager::tapCard(Card& card) {
    liftDrawOrder(card, -kDragOrderLift);
    GameManagerSolitaire* table = GameManagerSolitaire::Instance.get();
    if (table && table->sendToBestPile(card)) return;
    // A tap may have carried the card by up to kTapSlop, so it is set back before it shakes.
    card.transform().setPosition(card.positionOnStartDrag);
    refuse(card);
}

void MouseDragManager::refuse(Card& card) {
    card.shake();
    if (GameManagerSolitaire* table = GameManagerSolitaire::Instance.get())
        if (AudioSource* sound = table->refuse.get()) sound->play();
}

// The card and everything parented beneath it shift by the same amount, which keeps the order
// within the run: 5, 6, 7 lifted by 100 become 105, 106, 107. A negative amount undoes the lift.
void MouseDragManager::liftDrawOrder(Card& card, int by) {
    card.setSortingOrder(card.SortingOrder() + by);
    std::vector<Card*> run;
    if (ExtensionMethods_Generic::TryGetComponentsInChildrenExcludingSelf(card.transform(), run))
        for (Card* carried : run) carried->setSortingOrder(carried->SortingOrder() + by);
}

}  // namespace tb
