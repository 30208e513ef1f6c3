#pragma once
// The patience table's manager: it fits the camera to the table, spawns the
// 52 cards and deals them, holds the table model every pile shows, runs the
// end check after every drop, auto-completes a solved table one card every
// 0.2 seconds and shows the celebration on a win. Reached through `Instance`.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/puzzle/klondike/card.h"
#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb {

class ClosedDrawPile;
class DiscardPile;
class MainPile;
class OpenDrawPile;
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

    PatienceTable& table() { return table_; }
    const PatienceTable& table() const { return table_; }
    // The card of a model number, or none.
    Card* cardAt(int tableIndex) const;
    // Sounds the card move and lays the table out again.
    void cardsMoved();
    // Shows the model on every pile; the deal leaves the drop areas as they are.
    void layOutTable(bool touchDropAreas = true);

private:
    void fitCamera();
    void spawnCards();
    void deal();
    void autoCompleteStepTaken(const AutoCompleteStep& step);

    PatienceTable table_;
    AutoCompletion autoCompletion_;
    std::int64_t autoCompleteStartFrame_ = -1;
};

}  // namespace tb
