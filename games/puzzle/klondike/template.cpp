#include "games/puzzle/klondike/template.h"

#include <array>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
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

constexpr int kCardLayer = 8;
constexpr float kColumnSpacing = 1.12f;  // seven card widths and six gaps fill the 8-unit table
constexpr float kTopRowY = 4.5f;         // stock, waste and foundations, clear of the hub's bar
constexpr float kTableauY = 2.75f;
constexpr int kSlotOrder = -50;
constexpr int kCelebrationOrder = 500;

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
    SceneObject& object = root.addChild("Table");
    object.transform().setLocalPosition({0.0f, 0.0f, 1.0f});
    SpriteRenderer& felt = object.add<SpriteRenderer>(assets().sprite("klondike-felt"));
    felt.sortingOrder = -100;
    return felt;
}

AudioSource& addSound(SceneObject& parent, const std::string& name, const std::string& clip) {
    return parent.addChild(name).add<AudioSource>(assets().sound(clip));
}

// A pile's object at its place, with the picture of its empty spot.
SceneObject& addPileObject(SceneObject& root, const std::string& name, Vec2 at, const std::string& slot) {
    SceneObject& pile = root.addChild(name);
    pile.transform().setLocalPosition({at.x, at.y, 0.0f});
    SceneObject& spot = pile.addChild("Slot");
    spot.transform().setLocalPosition({0.0f, 0.0f, 0.5f});
    spot.add<SpriteRenderer>(assets().sprite(slot)).sortingOrder = kSlotOrder;
    return pile;
}

template <class Pile>
Pile& addDropPile(SceneObject& root, const std::string& name, Vec2 at, const std::string& slot) {
    SceneObject& object = addPileObject(root, name, at, slot);
    object.add<BoxCollider2D>(kKlondikeCardSize);
    return object.add<Pile>();
}

ParticleSystem& addConfetti(SceneObject& parent, const std::string& name, Color a, Color b) {
    SceneObject& object = parent.addChild(name);
    object.transform().setLocalPosition({0.0f, 8.5f, 0.0f});
    object.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the cone opens downwards
    ParticleSystem& confetti = object.add<ParticleSystem>();
    confetti.shape = ParticleShape::Cone;
    confetti.radius = 4.2f;
    confetti.angle = 20.0f;
    confetti.startSpeed = {1.5f, 3.5f};
    confetti.startLifetime = {4.0f, 6.0f};
    confetti.startSize = {0.14f, 0.26f};
    confetti.startRotation = {0.0f, 360.0f};
    confetti.startColor = {a, b};
    confetti.gravityModifier = 0.08f;
    confetti.rateOverTime = 18.0f;
    confetti.sharedMaterial = assets().material("klondike-confetti");
    confetti.sortingOrder = kCelebrationOrder;
    return confetti;
}

// The celebration: confetti over the table, a burst of sparks and the win
// panel with its chime; inactive until the game is won.
SceneObject& addCelebration(SceneObject& root) {
    SceneObject& celebration = root.addChild("partic");
    addConfetti(celebration, "Confetti Gold", Color{1.0f, 0.83f, 0.25f, 1.0f}, Color{0.95f, 0.30f, 0.30f, 1.0f});
    addConfetti(celebration, "Confetti Blue", Color{0.30f, 0.62f, 1.0f, 1.0f}, Color{0.45f, 0.95f, 0.55f, 1.0f});
    addConfetti(celebration, "Confetti Pink", Color{1.0f, 0.55f, 0.85f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});

    SceneObject& sparks = celebration.addChild("Sparks");
    sparks.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    ParticleSystem& burst = sparks.add<ParticleSystem>();
    burst.looping = false;
    burst.duration = 1.0f;
    burst.rateOverTime = 0.0f;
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
    burst.sharedMaterial = assets().material("klondike-confetti");
    burst.sortingOrder = kCelebrationOrder;

    AudioSource& chime = addSound(celebration, "win", "klondike-win");
    chime.playOnAwake = true;

    SceneObject& canvasObject = celebration.addChild("WinCanvas");
    canvasObject.setLayer(layers::kUI);
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& panel = canvasObject.addChild("WinPanel");
    ui::place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {820.0f, 460.0f});
    ui::roundedImage(panel, Color{0.99f, 0.97f, 0.90f, 0.97f}).raycastTarget = false;
    SceneObject& band = panel.addChild("Band");
    ui::place(band, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -36.0f}, {-40.0f, 32.0f});
    ui::roundedImage(band, Color{0.93f, 0.74f, 0.30f, 1.0f}).raycastTarget = false;
    Text& title = ui::label(panel, "Title", "You won!", 120, Color{0.05f, 0.36f, 0.18f, 1.0f},
                            TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 50.0f}, {0.0f, 170.0f});
    Text& line = ui::label(panel, "Message", "Every card is home.", 54, Color{0.25f, 0.25f, 0.28f, 1.0f});
    ui::place(line.object(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, -90.0f}, {0.0f, 90.0f});

    celebration.setActive(false);
    return celebration;
}

}  // namespace

Template klondikeCardTemplate(CardType type, int value) {
    return Template(suitName(type) + " " + std::to_string(value), [type, value](SceneObject& root) {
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
        for (const auto& [value, type] : PatienceTable::standardDeck())
            manager.cardTemplates.push_back(klondikeCardTemplate(type, value));
        manager.cardBack = assets().sprite("klondike-card-back");
        manager.ScreenAdjuster = felt;
        manager.mycam = camera;
        manager.click = addSound(managerObject, "click", "klondike-click");
        manager.place = addSound(managerObject, "place", "klondike-place");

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

        for (int f = 0; f < PatienceTable::kFoundations; ++f)
            manager.discardPiles.push_back(&addDropPile<DiscardPile>(
                root, "DiscardPile " + std::to_string(f + 1), {columnX(3 + f), kTopRowY}, "klondike-slot-foundation"));
        for (int t = 0; t < PatienceTable::kTableauPiles; ++t)
            manager.mainPiles.push_back(&addDropPile<MainPile>(root, "MainPile " + std::to_string(t + 1),
                                                               {columnX(t), kTableauY}, "klondike-slot-tableau"));

        manager.partic = addCelebration(root);
    });
}

}  // namespace tb
