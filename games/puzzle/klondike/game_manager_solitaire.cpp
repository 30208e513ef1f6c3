/*
 * Runs the patience table from a single model: moves change the model, and the piles are then laid
 * out again from it. On start the cards are spawned and numbered, the piles are bound to their
 * model piles and the deal is shown. A change that can be undone keeps one order: record the
 * table, change the model, call cardsMoved. The auto-completion is driven from update and shows
 * its moves through the same call. Undo and NewDeal first interrupt whatever is under way, so
 * nothing goes on acting on a table that has been replaced.
 */
#include "games/puzzle/klondike/game_manager_solitaire.h"

#include <algorithm>

#include "common/host/game_host.h"
#include "engine/anim/tween.h"
#include "engine/core/handle_codec.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "games/puzzle/klondike/closed_draw_pile.h"
#include "games/puzzle/klondike/discard_pile.h"
#include "games/puzzle/klondike/main_pile.h"
#include "games/puzzle/klondike/mouse_drag_manager.h"
#include "games/puzzle/klondike/open_draw_pile.h"
#include "games/puzzle/klondike/rules/best_pile.h"

namespace tb {

void GameManagerSolitaire::reflect(Reflection<GameManagerSolitaire>& r) {
    using G = GameManagerSolitaire;
    r.field("cardTemplates", &G::cardTemplates);
    r.field("cardInstances", &G::cardInstances);
    r.field("cardOffset", &G::cardOffset);
    r.property<G, std::string>("cardBack", [](const G& g) { return g.cardBack ? g.cardBack->name : std::string(); });
    r.field("testMode", &G::testMode);
    r.field("mainPiles", &G::mainPiles);
    r.field("discardPiles", &G::discardPiles);
    r.field("closedDrawPile", &G::closedDrawPile);
    r.field("openDrawPile", &G::openDrawPile);
    r.field("IsAutoCompleting", &G::IsAutoCompleting);
    r.field("ScreenAdjuster", &G::ScreenAdjuster);
    r.field("mycam", &G::mycam);
    r.field("partic", &G::partic);
    r.field("click", &G::click);
    r.field("place", &G::place);
    r.field("refuse", &G::refuse);
    r.field("shuffle", &G::shuffle);
    r.field("TableButtons", &G::TableButtons);
    r.field("UndoButton", &G::UndoButton);
    r.field("winPanel", &G::winPanel);
    r.field("homeSparks", &G::homeSparks);
    r.property<G, int>("UndoSteps", [](const G& g) { return static_cast<int>(g.history_.size()); });
    r.method("CheckIfFinishedOrReadyForAutoComplete", &G::CheckIfFinishedOrReadyForAutoComplete);
    r.method("OnGameEnd", &G::OnGameEnd);
    r.method("againStart", &G::againStart);
    r.method("Undo", &G::Undo);
    r.method("NewDeal", &G::NewDeal);
}

void GameManagerSolitaire::awake() {
    Instance = this;
    fitCamera();
    // Both registries are static and outlive a scene, so piles of an earlier table would otherwise
    // still be listed.
    MainPile::allMainPiles.clear();
    DiscardPile::allDiscardPiles.clear();
}

void GameManagerSolitaire::fitCamera() {
    Camera* camera = mycam.get();
    const Screen& screen = scene().screen();
    // A screen without a size yet would bring a division by zero below.
    if (!camera || !ScreenAdjuster || screen.width <= 0 || screen.height <= 0) return;
    const float halfWidth = ScreenAdjuster->worldBounds().extents.x;
    // The table fills the width; a screen wider than a 9:16 phone's keeps the
    // phone's height instead, so the top row stays clear of the control bar
    // over the top of the screen (and the table shows whole, with felt round it).
    const float fitWidth = halfWidth * static_cast<float>(screen.height) / static_cast<float>(screen.width);
    // The size is half the visible height. With a half width of 3, a 1080x2400 screen gives 6.67
    // from its width, while a 1200x1600 one gives only 4 and is raised to 5.33.
    camera->orthographicSize = std::max(fitWidth, halfWidth * 16.0f / 9.0f);
}

void GameManagerSolitaire::start() {
    spawnCards();
    deal();
    // Set after the deal has been laid out, so that first layout still finds it false.
    glidesCards_ = true;
}

void GameManagerSolitaire::spawnCards() {
    cardInstances.clear();
    table_ = PatienceTable();
    for (const Template& tmpl : cardTemplates) {
        SceneObject& copy = scene().spawn(tmpl, transform().position(), Quat{}, &object());
        Card* card = copy.get<Card>();
        // A template without a Card gets neither a model number nor a place in cardInstances. The
        // two must grow together, because cardAt uses the model number as the index into that
        // list.
        if (!card) {
            scene().destroy(copy);
            continue;
        }
        card->tableIndex_ = table_.addCard(card->value, card->type);
        cardInstances.push_back(card);
    }
}

// Binding comes before the layout because piles look themselves up in the model by this number.
// Both loops stop at the shorter of the list and the model's count, so a surplus pile keeps -1.
void GameManagerSolitaire::deal() {
    // Bind every pile to its pile of the model.
    for (std::size_t i = 0; i < mainPiles.size() && i < PatienceTable::kTableauPiles; ++i)
        if (MainPile* pile = mainPiles[i].get()) pile->tablePile_ = PatienceTable::tableauPile(static_cast<int>(i));
    for (std::size_t i = 0; i < discardPiles.size() && i < PatienceTable::kFoundations; ++i)
        if (DiscardPile* pile = discardPiles[i].get())
            pile->tablePile_ = PatienceTable::foundationPile(static_cast<int>(i));
    if (closedDrawPile) closedDrawPile->tablePile_ = PatienceTable::kStock;
    if (openDrawPile) openDrawPile->tablePile_ = PatienceTable::kWaste;

    table_.deal(testMode, random());
    // The test layout places its cards one by one, which closes the drop
    // areas of the piles it fills; the real deal leaves them as they are.
    layOutTable(testMode);
}

void GameManagerSolitaire::update() {
    if (Button* undo = UndoButton.get()) undo->interactable = !history_.empty();
    // The first step is already taken in the frame that starts the run. Skipping that frame keeps
    // its delta time from counting towards the next step.
    if (!autoCompletion_.running() || scene().clock().frameCount() == autoCompleteStartFrame_) return;
    for (const AutoCompleteStep& step : autoCompletion_.advance(table_, deltaTime())) autoCompleteStepTaken(step);
}

Card* GameManagerSolitaire::FindCard(CardType type, int value) const {
    for (const Handle<Card>& card : cardInstances)
        if (card && card->type == type && card->value == value) return card.get();
    return nullptr;
}

Card* GameManagerSolitaire::cardAt(int tableIndex) const {
    // The range test lets callers pass on a model answer unchecked, as GetMissingCard does: a
    // number outside the list simply gives no card.
    if (tableIndex < 0 || tableIndex >= static_cast<int>(cardInstances.size())) return nullptr;
    return cardInstances[static_cast<std::size_t>(tableIndex)].get();
}

void GameManagerSolitaire::CheckIfFinishedOrReadyForAutoComplete() {
    switch (table_.endCheck()) {
        case EndCheck::Finished: OnGameEnd(); break;
        case EndCheck::ReadyForAutoComplete:
            // The check may come again while cards are running home. Starting over would record a
            // second undo step in the middle of the run.
            if (autoCompletion_.running()) break;
            if (MouseDragManager* drag = MouseDragManager::instance.get()) drag->draggingEnabled = false;
            IsAutoCompleting = true;
            // The whole run home is one step back.
            rememberTable();
            autoCompleteStartFrame_ = scene().clock().frameCount();
            // Starting already yields a step that may have moved a card, so the table is recorded
            // and the frame noted before this call.
            autoCompleteStepTaken(autoCompletion_.start(table_));
            break;
        case EndCheck::Playing: break;
    }
}

void GameManagerSolitaire::autoCompleteStepTaken(const AutoCompleteStep& step) {
    switch (step.kind) {
        case AutoCompleteStep::Kind::Moved:
            cardsMoved();
            cardWentHome(PatienceTable::foundationPile(step.foundation));
            break;
        case AutoCompleteStep::Kind::Won:
            // Dragging stays off after the win. It comes back through interrupt, when the player
            // undoes or deals anew.
            IsAutoCompleting = false;
            OnGameEnd();
            break;
        case AutoCompleteStep::Kind::Stuck:
            // The card needed is not free: give the table back to the player
            // rather than wait for it with dragging off.
            stopAutoComplete();
            break;
    }
}

void GameManagerSolitaire::OnGameEnd() {
    SceneObject* celebration = partic.get();
    if (!celebration) return;
    // Read before the object is switched on, so a repeated call on a won table does not play the
    // animations again.
    const bool shown = celebration->activeSelf();
    celebration->setActive(true);
    if (SceneObject* buttons = TableButtons.get()) buttons->setActive(false);  // the panel offers the next deal
    if (!shown) celebrate();
}

void GameManagerSolitaire::celebrate() {
    if (SceneObject* panel = winPanel.get())
        tweenScale(panel->transform(), Vec3::one(), 0.45f).from({0.6f, 0.6f, 1.0f}).ease(Ease::OutBack);
    // The foundations' kings hop one after another.
    float delay = 0.1f;
    for (const Handle<DiscardPile>& pile : discardPiles) {
        Card* top = pile ? pile->TopCard() : nullptr;
        if (!top) continue;
        top->settle();
        tweenScale(top->transform(), {1.18f, 1.18f, 1.0f}, 0.18f)
            .delay(delay)
            .ease(Ease::OutQuad)
            .loops(2, LoopType::Yoyo);
        // Grows only for a pile that has a card, so an empty one leaves no pause. Four kings start
        // at 0.10, 0.22, 0.34 and 0.46 seconds; each hop takes 0.18 up and 0.18 down, so
        // neighbours overlap.
        delay += 0.12f;
    }
}

void GameManagerSolitaire::againStart() {}

// Has to run before the model changes; called afterwards, it would record the move it is meant to
// take back.
void GameManagerSolitaire::rememberTable() { history_.record(table_); }

void GameManagerSolitaire::Undo() {
    // Tested before interrupt, so a call with nothing to take back leaves a drag or the
    // celebration alone.
    if (history_.empty()) return;
    interrupt();
    history_.undo(table_);
    cardsMoved();
    logGameEvent(scene(), "g18_btn_undo");
}

void GameManagerSolitaire::NewDeal() {
    interrupt();
    // Recorded tables belong to the old deal, so undo must not reach them.
    history_.clear();
    table_.deal(testMode, random());
    if (AudioSource* sound = shuffle.get()) sound->play();
    // Called directly rather than through cardsMoved, which would play the place sound over the
    // shuffle. Unlike the first deal, this one also refreshes the drop areas.
    layOutTable();
    logGameEvent(scene(), "g18_btn_new_deal");
}

// Shared by Undo and NewDeal, and harmless when nothing is under way: each part just sets its
// resting state, with the table buttons back in view.
void GameManagerSolitaire::interrupt() {
    if (MouseDragManager* drag = MouseDragManager::instance.get()) drag->cancelDrag();
    stopAutoComplete();
    if (SceneObject* celebration = partic.get()) celebration->setActive(false);
    if (SceneObject* buttons = TableButtons.get()) buttons->setActive(true);
}

void GameManagerSolitaire::stopAutoComplete() {
    autoCompletion_.stop();
    IsAutoCompleting = false;
    // Switched on even if no run is active, which also lifts the block left behind by a finished
    // one.
    if (MouseDragManager* drag = MouseDragManager::instance.get()) drag->draggingEnabled = true;
}

bool GameManagerSolitaire::sendToBestPile(Card& card) {
    // A negative number means the card has no place in the model, so no pile is sought for it.
    tb::CardPile* pile = card.tableIndex() >= 0 ? pileAt(bestPileFor(table_, card.tableIndex())) : nullptr;
    if (!pile) return false;
    card.Move(*pile, true);
    return true;
}

void GameManagerSolitaire::cardWentHome(int tablePile) {
    ParticleSystem* sparks = homeSparks.get();
    const tb::CardPile* pile = pileAt(tablePile);
    if (!sparks || !pile) return;
    sparks->transform().setPosition(pile->transform().position() + Vec3{0.0f, 0.0f, -2.0f});
    sparks->emit(16);
}

tb::CardPile* GameManagerSolitaire::pileAt(int tablePile) const {
    // Compares the numbers given out in deal, so a lookup is meaningful only once the piles are
    // bound.
    auto matches = [tablePile](tb::CardPile* pile) { return pile && pile->tablePile() == tablePile; };
    for (const Handle<MainPile>& pile : mainPiles)
        if (matches(pile.get())) return pile.get();
    for (const Handle<DiscardPile>& pile : discardPiles)
        if (matches(pile.get())) return pile.get();
    if (matches(closedDrawPile.get())) return closedDrawPile.get();
    if (matches(openDrawPile.get())) return openDrawPile.get();
    return nullptr;
}

// Expects the model to be changed already; it only sounds the move and shows the result.
void GameManagerSolitaire::cardsMoved() {
    if (AudioSource* sound = place.get()) sound->play();
    layOutTable();
}

// Every pile is shown again, not just the two ends of a move, because an undo of an auto-complete
// or a new deal can change many piles at once.
void GameManagerSolitaire::layOutTable(bool touchDropAreas) {
    auto show = [&](tb::CardPile* pile) {
        if (pile) pile->showTable(table_, cardInstances, cardOffset, touchDropAreas);
    };
    for (const Handle<MainPile>& pile : mainPiles) show(pile.get());
    for (const Handle<DiscardPile>& pile : discardPiles) show(pile.get());
    show(closedDrawPile.get());
    show(openDrawPile.get());
}

}  // namespace tb
