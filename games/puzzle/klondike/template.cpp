/*
 * Builds the whole klondike scene as a recipe that runs at spawn: assets first, then camera and
 * felt, the manager, the piles and last the effects and buttons. No rule of play is decided here;
 * the pieces are placed and then wired, by handles on the manager and by button bindings that name
 * its methods. The lists pushed into the manager follow the numbering of PatienceTable, so their
 * order matters. Each card is a template of its own.
 */
#include "games/puzzle/klondike/template.h"

#include <array>
#include <string>

#include "common/kit/particles.h"
#include "common/kit/popup_card.h"
#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "common/kit/win_panel.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/puzzle/klondike/card.h"
#include "games/puzzle/klondike/closed_draw_pile.h"
#include "games/puzzle/klondike/discard_pile.h"
#include "games/puzzle/klondike/draw_pile_tap.h"
#include "games/puzzle/klondike/game_manager_solitaire.h"
#include "games/puzzle/klondike/klondike_assets.h"
#include "games/puzzle/klondike/main_pile.h"
#include "games/puzzle/klondike/mouse_drag_manager.h"
#include "games/puzzle/klondike/open_draw_pile.h"
#include "games/puzzle/klondike/rules/patience_table.h"

namespace tb {
namespace {

// Card objects take this layer and the drag handler's mask is built from it (1 << 8 = 256); the
// piles and the tap area are left off it.
constexpr int kCardLayer = 8;
constexpr float kColumnSpacing = 1.12f;  // seven card widths and six gaps fill the 8-unit table
constexpr float kTopRowY = 4.5f;         // stock, waste and foundations, clear of the hub's bar
constexpr float kTableauY = 2.75f;
constexpr int kSlotOrder = -50;
constexpr int kCelebrationOrder = 500;
constexpr int kSparksOrder = 300;  // over a gliding card
constexpr int kTableCanvasOrder = 10;
// One above the table canvas, so the win veil covers its Undo and New deal buttons too.
constexpr int kWinCanvasOrder = 11;
// The buttons under the table: the longest tableau pile a deal can make
// (six face-down cards and a king-to-ace run) ends above them.
constexpr float kButtonsY = 115.0f;
constexpr Vec2 kButtonSize{400.0f, 130.0f};
constexpr int kButtonFont = 54;
const Color kUndoColor{0.20f, 0.47f, 0.85f, 1.0f};
const Color kNewDealColor{0.86f, 0.46f, 0.16f, 1.0f};

// Column 3 is the middle, at x = 0; column 0 lies at -3 * 1.12 = -3.36 and column 6 at 3.36. The
// top row uses the same columns as the tableau, so both stay aligned when the spacing changes.
float columnX(int column) { return (static_cast<float>(column) - 3.0f) * kColumnSpacing; }

std::string suitName(CardType type) {
    switch (type) {
        case CardType::Spades: return "Spades";
        case CardType::Hearts: return "Hearts";
        case CardType::Diamonds: return "Diamonds";
        case CardType::Clubs: return "Clubs";
        case CardType::None: break;
    }
    return "None";
}


SpriteRenderer& addFelt(SceneObject& root) {
    return addSpriteChild(root, "Table", "klondike-felt", {0.0f, 0.0f, 1.0f}, -100);
}

// A pile's object at its place, with the picture of its empty spot.
SceneObject& addPileObject(SceneObject& root, const std::string& name, Vec2 at, const std::string& slot) {
    SceneObject& pile = root.addChild(name);
    pile.transform().setLocalPosition({at.x, at.y, 0.0f});
    // The waste is later asked for its child "Slot" to hide the picture, so this name and that
    // lookup must stay the same.
    addSpriteChild(pile, "Slot", slot, {0.0f, 0.0f, 0.5f}, kSlotOrder);
    return pile;
}

// For piles that take dropped cards. The card-sized collider sits on the pile object itself, so an
// empty pile still has an area to drop on; stock and waste go through addPileObject alone and get
// none from here.
template <class Pile>
Pile& addDropPile(SceneObject& root, const std::string& name, Vec2 at, const std::string& slot) {
    SceneObject& object = addPileObject(root, name, at, slot);
    object.add<BoxCollider2D>(kKlondikeCardSize);
    return object.add<Pile>();
}

void addConfetti(SceneObject& parent, const std::string& name, Color a, Color b) {
    addConfettiRain(parent, name, {.a = a, .b = b, .at = {0.0f, 8.5f, 0.0f}, .width = 4.2f, .sortingOrder = kCelebrationOrder});
}

// The puff of light on a foundation that takes a card.
ParticleSystem& addHomeSparks(SceneObject& root) {
    // Without gravity the sparks fly straight out: the fastest, 3.2 units a second for 0.5
    // seconds, gets 1.6 units from its start. Each shrinks to a fifth, for example from 0.42 to
    // 0.084, and fades to clear, so none vanishes abruptly.
    ParticleSystem& sparks = addWorldBurst(root, "homeSparks", "klondike-spark", 0.35f, kSparksOrder);
    sparks.startSpeed = {1.2f, 3.2f};
    sparks.startLifetime = {0.25f, 0.5f};
    sparks.startSize = {0.18f, 0.42f};
    sparks.gravityModifier = 0.0f;
    sparks.startColor = {Color{1.0f, 0.95f, 0.70f, 1.0f}, Color{1.0f, 0.78f, 0.35f, 1.0f}};
    sparks.sizeOverLifetime = Curve::linear(1.0f, 0.2f);
    sparks.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    return sparks;
}

// Undo and a new deal, side by side under the table.
void addButtons(SceneObject& root, GameManagerSolitaire& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.setLayer(layers::kUI);
    canvasObject.add<Canvas>().sortingOrder = kTableCanvasOrder;
    SceneObject& bar = ui::fill(canvasObject, "TableButtons");
    manager.TableButtons = bar;
    // Half a button plus 20: the centres lie at -220 and 220, which with a width of 400 leaves a
    // gap of 40 between the buttons.
    const float x = kButtonSize.x * 0.5f + 20.0f;
    Button& undo = ui::button(bar, "UndoButton", "Undo", {0.5f, 0.0f}, {-x, kButtonsY}, kButtonSize,
                              kUndoColor, kButtonFont);
    // The binding names its method by a string that the compiler cannot check, so renaming Undo or
    // NewDeal in the manager means changing it here as well.
    undo.onClick.addBinding(manager, "Undo");
    undo.interactable = false;  // nothing to take back before the first move
    manager.UndoButton = undo;
    Button& deal = ui::button(bar, "NewDealButton", "New deal", {0.5f, 0.0f}, {x, kButtonsY}, kButtonSize,
                              kNewDealColor, kButtonFont);
    deal.onClick.addBinding(manager, "NewDeal");
}

// The celebration: confetti over the table, a burst of sparks and the win
// panel with its chime and a button for the next game; inactive until the
// game is won.
SceneObject& addCelebration(SceneObject& root, GameManagerSolitaire& manager) {
    SceneObject& celebration = root.addChild("partic");
    addConfetti(celebration, "Confetti Gold", Color{1.0f, 0.83f, 0.25f, 1.0f}, Color{0.95f, 0.30f, 0.30f, 1.0f});
    addConfetti(celebration, "Confetti Blue", Color{0.30f, 0.62f, 1.0f, 1.0f}, Color{0.45f, 0.95f, 0.55f, 1.0f});
    addConfetti(celebration, "Confetti Pink", Color{1.0f, 0.55f, 0.85f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});

    ParticleSystem& burst = addParticleBurst(celebration, "Sparks", kConfettiMaterial, 90, kCelebrationOrder, 1.0f);
    burst.object().transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    // 90 sparks at once and 60 more after 0.35 seconds. The list is assigned whole, so it replaces
    // whatever the helper set up from its own 90.
    burst.bursts = {{0.0f, 90}, {0.35f, 60}};
    burst.shape = ParticleShape::Circle;
    burst.radius = 0.3f;
    burst.startSpeed = {3.0f, 7.0f};
    burst.startLifetime = {0.8f, 1.4f};
    burst.startSize = {0.12f, 0.22f};
    burst.startColor = {Color{1.0f, 0.92f, 0.55f, 1.0f}, Color{1.0f, 0.60f, 0.30f, 1.0f}};
    burst.gravityModifier = 0.5f;
    burst.sizeOverLifetime = Curve::linear(1.0f, 0.2f);
    burst.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});

    addSoundChild(celebration, "win", "klondike-win", {.playOnAwake = true});

    // Over the table, a faint veil that keeps stray touches off the cards
    // while the panel and its button invite the next game.
    SceneObject& canvasObject = celebration.addChild("WinCanvas");
    canvasObject.setLayer(layers::kUI);
    canvasObject.add<Canvas>().sortingOrder = kWinCanvasOrder;
    SceneObject& veil = ui::fill(canvasObject, "Veil");
    veil.add<Image>().color = Color{0.0f, 0.05f, 0.02f, 0.30f};
    manager.winPanel = &addWinPanel(canvasObject, "WinPanel",
                                    {.title = "You won!", .message = "Every card is home.", .position = {0.0f, 40.0f}});
    // Bound to the same NewDeal as the button under the table, so that method has to start a game
    // from a won table as well as from one in play.
    Button& again = ui::button(canvasObject, "NewDealButton", "New deal", {0.5f, 0.5f}, {0.0f, -300.0f},
                               {520.0f, 150.0f}, kNewDealColor, 64);
    again.onClick.addBinding(manager, "NewDeal");
    // Done last, once the children exist, so that the manager can switch the whole celebration as
    // one object through its partic handle.
    celebration.setActive(false);
    return celebration;
}

}  // namespace

Template klondikeCardTemplate(CardType type, int value) {
    // The builder copies type and value into itself, because it runs at spawn, after this call has
    // returned.
    return Template(suitName(type) + " " + std::to_string(value), [type, value](SceneObject& root) {
        // Needed before the first sprite lookup, also when a card is spawned without the table.
        // The table and each card make this call, so it has to bear being repeated.
        defineKlondikeAssets();
        root.setLayer(kCardLayer);
        root.add<SpriteRenderer>(assets().sprite(klondikeCardSprite(type, value)));
        root.add<BoxCollider2D>(kKlondikeCardSize);
        Card& card = root.add<Card>();
        card.value = value;
        card.type = type;
    });
}

Template klondikeTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineKlondikeAssets();
        Camera& camera = Camera::addOrthographicMain(root, kKlondikeFeltEdge, 7.11f);
        SpriteRenderer& felt = addFelt(root);

        // The manager comes before the piles: it empties the pile registries
        // the piles then join.
        SceneObject& managerObject = root.addChild("GameManagerSolitaire");
        GameManagerSolitaire& manager = managerObject.add<GameManagerSolitaire>();
        // Keeps the deck order, so a template's index is the card's place in standardDeck: after
        // 13 spades, the 7 of hearts has index 13 + 6 = 19.
        for (const auto& [value, type] : PatienceTable::standardDeck())
            manager.cardTemplates.push_back(klondikeCardTemplate(type, value));
        manager.cardBack = assets().sprite("klondike-card-back");
        manager.ScreenAdjuster = felt;
        manager.mycam = camera;
        manager.click = addSoundChild(managerObject, "click", "klondike-click");
        manager.place = addSoundChild(managerObject, "place", "klondike-place");
        manager.refuse = addSoundChild(managerObject, "refuse", "klondike-refuse");
        manager.shuffle = addSoundChild(managerObject, "shuffle", "klondike-shuffle");

        MouseDragManager& drag = root.addChild("MouseDragManager").add<MouseDragManager>();
        drag.cardLayerMask = 1u << kCardLayer;

        SceneObject& stockObject = addPileObject(root, "ClosedDrawPile", {columnX(0), kTopRowY}, "klondike-slot-stock");
        ClosedDrawPile& stock = stockObject.add<ClosedDrawPile>();
        SceneObject& tap = stockObject.addChild("TapArea");
        tap.transform().setLocalPosition({0.0f, 0.0f, -1.0f});  // in front of the stock's cards
        tap.add<BoxCollider2D>(kKlondikeCardSize);
        tap.add<DrawPileTap>();
        OpenDrawPile& waste =
            addPileObject(root, "OpenDrawPile", {columnX(1), kTopRowY}, "klondike-slot-tableau").add<OpenDrawPile>();
        waste.object().find("Slot")->setActive(false);  // the waste needs no empty mark beside the stock's
        stock.openDrawPile = waste;
        waste.closedDrawPile = stock;
        manager.closedDrawPile = stock;
        manager.openDrawPile = waste;

        // Foundations stand in columns 3 to 6, which leaves column 2 free beside the waste. List
        // index f is the foundation number of the rules, while the object names count from 1:
        // index 0 is "DiscardPile 1". The tableau below is numbered the same way.
        for (int f = 0; f < PatienceTable::kFoundations; ++f)
            manager.discardPiles.push_back(&addDropPile<DiscardPile>(
                root, "DiscardPile " + std::to_string(f + 1), {columnX(3 + f), kTopRowY}, "klondike-slot-foundation"));
        for (int t = 0; t < PatienceTable::kTableauPiles; ++t)
            manager.mainPiles.push_back(&addDropPile<MainPile>(root, "MainPile " + std::to_string(t + 1),
                                                               {columnX(t), kTableauY}, "klondike-slot-tableau"));

        manager.homeSparks = addHomeSparks(root);
        manager.partic = addCelebration(root, manager);
        addButtons(root, manager);
    });
}

}  // namespace tb
