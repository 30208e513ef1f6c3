#pragma once
// The patience table's manager: it fits the camera to the table, spawns the
// 52 cards and deals them, holds the table model every pile shows, runs the
// end check after every drop, auto-completes a solved table one card every
// 0.2 seconds and shows the celebration on a win. It sends a tapped card to
// the pile it fits best, keeps the way back for undo (one move a press, as
// far as the deal) and deals a fresh game on request. Reached through
// `Instance`.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/puzzle/klondike/card.h"
#include "games/puzzle/klondike/rules/patience_table.h"
#include "games/puzzle/klondike/rules/table_history.h"

namespace tb {

class ClosedDrawPile;
class DiscardPile;
class MainPile;
class OpenDrawPile;
class Button;
class SceneObject;

class GameManagerSolitaire : public Behaviour {
public:
    // The manager of the running table; none outside the game.
    inline static Handle<GameManagerSolitaire> Instance;

    std::vector<Template> cardTemplates;      // the 52 cards
    std::vector<Handle<Card>> cardInstances;  // the spawned cards, in template order
    float cardOffset = 0.4f;                  // world units between fanned cards
    std::shared_ptr<Sprite> cardBack;
    bool testMode = false;                    // deal the unshuffled test layout
    std::vector<Handle<MainPile>> mainPiles;  // the 7 tableau piles, left to right
    std::vector<Handle<DiscardPile>> discardPiles;
    Handle<ClosedDrawPile> closedDrawPile;
    Handle<OpenDrawPile> openDrawPile;
    bool IsAutoCompleting = false;
    Handle<SpriteRenderer> ScreenAdjuster;    // the camera shows exactly its width
    Handle<Camera> mycam;
    Handle<SceneObject> partic;               // the celebration, shown on a win
    Handle<AudioSource> click;                // a press
    Handle<AudioSource> place;                // every card move
    Handle<AudioSource> refuse;               // a tapped card that has nowhere to go
    Handle<AudioSource> shuffle;              // a new deal
    Handle<SceneObject> TableButtons;         // undo and new deal under the table, hidden on a win
    Handle<Button> UndoButton;                // pressable while there is a move to take back
    Handle<SceneObject> winPanel;             // the panel of the celebration, popped in on a win
    Handle<ParticleSystem> homeSparks;        // a puff of light where a card lands on a foundation

    static void reflect(Reflection<GameManagerSolitaire>& r);

    // Registers the manager, fits the camera and empties the pile registries.
    void awake() override;
    // Spawns the cards and deals.
    void start() override;
    // Moves the auto-complete on.
    void update() override;

    // The first spawned card of that suit and value, or none.
    Card* FindCard(CardType type, int value) const;
    // After every drop: the win when every foundation is full, else
    // auto-complete once the stock and waste are empty and every tableau
    // card is face up.
    void CheckIfFinishedOrReadyForAutoComplete();
    // Shows the celebration.
    void OnGameEnd();
    // Does nothing.
    void againStart();
    // Takes the last move back (a drop, a tap, a draw, a recycle, or the
    // whole auto-complete); nothing once back at the deal.
    void Undo();
    // Gathers the cards and deals a fresh shuffled game.
    void NewDeal();

    PatienceTable& table() { return table_; }
    const PatienceTable& table() const { return table_; }
    // The card of a model number, or none.
    Card* cardAt(int tableIndex) const;
    // Sounds the card move and lays the table out again.
    void cardsMoved();
    // Shows the model on every pile; the deal leaves the drop areas as they are.
    void layOutTable(bool touchDropAreas = true);
    // Records the table before a move of the player, for undo.
    void rememberTable();
    // Cards glide to their places (every change after the first deal).
    bool glidesCards() const { return glidesCards_; }
    // A tap: the card (with the cards on it) to the pile it fits best;
    // false when it fits nowhere.
    bool sendToBestPile(Card& card);
    // The pile that shows a pile of the model, or none.
    tb::CardPile* pileAt(int tablePile) const;
    // Sparks on the foundation a card has just gone to.
    void cardWentHome(int tablePile);

private:
    void fitCamera();
    void spawnCards();
    void deal();
    void autoCompleteStepTaken(const AutoCompleteStep& step);
    // Ends an auto-complete under way and gives the table back to the finger.
    void stopAutoComplete();
    // Before the table is put back or dealt anew: no drag, no auto-complete, no celebration.
    void interrupt();
    void celebrate();

    PatienceTable table_;
    TableHistory history_;
    bool glidesCards_ = false;
    AutoCompletion autoCompletion_;
    std::int64_t autoCompleteStartFrame_ = -1;
};

}  // namespace tb
