/*
 * Runs one press after another. btnPressed sets comeDown, update lowers the head and fires two
 * one-time steps by height, and onTriggerStay flattens the toy meanwhile. The lower step,
 * finishPress, destroys the toy and schedules layerss and restartgame, which brings the next toy
 * and lifts the head; a toy button takes the shorter way through destroytoy. The flags
 * startLayering and stopFinish keep each step to once per press until resetPress clears them.
 */
#include "games/creative/hydraulic_press/hydralic_press.h"

#include <algorithm>
#include <array>
#include <memory>

#include "common/host/game_host.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "games/creative/hydraulic_press/layer_script.h"

namespace tb {
namespace {

constexpr std::array<const char*, 9> kToyEvents{
    "ghydralicpress_btn_elephant", "ghydralicpress_btn_car",       "ghydralicpress_btn_duck",
    "ghydralicpress_btn_chick",    "ghydralicpress_btn_trackter",  "ghydralicpress_btn_dog",
    "ghydralicpress_btn_babyping", "ghydralicpress_btn_babyhorse", "ghydralicpress_btn_tortoise",
};

// Taken off per trigger call, not per second: a toy of scale 1 needs 48 calls to reach 0.04.
constexpr float kFlattenPerStep = 0.02f;
constexpr float kApproachRate = 1.5f;  // share of the remaining way per second

// The toy's colours: its first child's material first, then those of its other parts.
std::vector<std::shared_ptr<Material>> toyMaterials(const SceneObject& toy) {
    // Order matters, since finishPress takes the first two for its burst. The first child's
    // renderer turns up again in the full search, and the check for duplicates drops it.
    std::vector<std::shared_ptr<Material>> materials;
    auto take = [&materials](const MeshRenderer* renderer) {
        if (!renderer || !renderer->sharedMaterial) return;
        if (std::find(materials.begin(), materials.end(), renderer->sharedMaterial) == materials.end())
            materials.push_back(renderer->sharedMaterial);
    };
    if (toy.childCount() > 0) take(toy.child(0).get<MeshRenderer>());
    for (const MeshRenderer* renderer : toy.getAllInChildren<MeshRenderer>(true)) take(renderer);
    return materials;
}

}  // namespace

void hydralicPress::reflect(Reflection<hydralicPress>& r) {
    r.field("comeDown", &hydralicPress::comeDown);
    r.field("startLayering", &hydralicPress::startLayering);
    r.field("stopFinish", &hydralicPress::stopFinish);
    r.field("allLayers", &hydralicPress::allLayers);
    r.field("toys", &hydralicPress::toys);
    r.field("generatedToy", &hydralicPress::generatedToy);
    r.field("startSound", &hydralicPress::startSound);
    r.field("machinesound", &hydralicPress::machinesound);
    r.field("endsound", &hydralicPress::endsound);
    r.field("mainGameParent", &hydralicPress::mainGameParent);
    r.field("selected", &hydralicPress::selected);
    r.field("crushEffect", &hydralicPress::crushEffect);
    // A property because the number is static and has no member pointer to register as a field.
    r.property<hydralicPress, int>(
        "toyGeneratednumber", [](const hydralicPress&) { return toyGeneratednumber; },
        [](hydralicPress&, int v) { toyGeneratednumber = v; });
    // Some of these names are also used as strings in invoke() and cancelInvoke(), so a rename
    // must reach both places.
    r.method("btnPressed", &hydralicPress::btnPressed);
    r.method("toysbutton", &hydralicPress::toysbutton);
    r.method("startmachine", &hydralicPress::startmachine);
    r.method("layerss", &hydralicPress::layerss);
    r.method("restartgame", &hydralicPress::restartgame);
    r.method("destroytoy", &hydralicPress::destroytoy);
}

void hydralicPress::awake() { instance = this; }

void hydralicPress::start() {
    instance = this;
    comeDown = startLayering = stopFinish = false;
    setActive(startSound, false);
    setActive(endsound, false);
    setActive(machinesound, false);
    // The number is static and outlives the component, so a new scene has to set it back to the
    // first toy.
    toyGeneratednumber = 0;
    layOutToy();
    for (std::size_t i = 0; i < selected.size(); ++i) setActive(selected[i], static_cast<int>(i) == 0);
}

void hydralicPress::update() {
    if (comeDown) {
        const Vec3 at = transform().position();
        // Moves a share of the remaining way, so the head slows as it nears 30: from 75, a frame
        // of 0.02 s covers 3 percent of 45, or 1.35. This is why the end is tested at 31, which
        // takes about 2.5 seconds of holding.
        transform().setPosition(lerp(at, Vec3{0.0f, kBottomY, 0.0f}, clamp01(deltaTime() * kApproachRate)));
    }
    // Read after the move, so a long frame that passes both heights still switches on the layers
    // before it finishes the press.
    const float y = transform().position().y;
    if (!startLayering && y <= kLayerY) switchOnLayers();
    if (!stopFinish && y <= kFinishY) finishPress();
}

void hydralicPress::onTriggerStay(Collider& other) {
    if (!other.object().compareTag("toy")) return;
    Transform& toy = other.transform();
    Vec3 scale = toy.localScale();
    if (scale.z <= kFlattestScale) return;
    // The last step is cut short at the limit: 0.05 becomes 0.04, not 0.03.
    scale.z = std::max(scale.z - kFlattenPerStep, kFlattestScale);
    toy.setLocalScale(scale);
}

void hydralicPress::btnPressed(int truefalse) {
    if (truefalse == 0) {
        comeDown = false;
        setActive(machinesound, false);
        return;
    }
    // The start sound is switched off only in start(), so this branch runs on the first press
    // alone; the machine sound follows half a second later. Later presses go straight to the
    // machine sound.
    SceneObject* first = startSound.get();
    if (first && !first->activeSelf()) {
        first->setActive(true);
        setActive(machinesound, false);
        comeDown = true;
        invoke("startmachine", 0.5f);
        return;
    }
    setActive(machinesound, true);
    comeDown = true;
}

void hydralicPress::startmachine() { setActive(machinesound, true); }

void hydralicPress::switchOnLayers() {
    startLayering = true;
    std::size_t index = 0;
    while (index < allLayers.size()) {
        if (SceneObject* layer = allLayers[index].get())
            if (layerScript* script = layer->get<layerScript>()) script->setEnabled(true);
        // Random steps pick a different set of layers for each press, with the first one always
        // included. A step of 0 only enables the same layer again.
        index += static_cast<std::size_t>(random().range(0, 5));
    }
}

void hydralicPress::finishPress() {
    // Set first, because update tests the height every frame and the head stays below 31 until the
    // reset.
    stopFinish = true;
    setActive(endsound, true);
    if (SceneObject* toy = generatedToy.get()) {
        if (SceneObject* effect = crushEffect.get()) {
            if (ParticleSystem* bits = effect->get<ParticleSystem>()) {
                // Has to be read before the toy is destroyed. With no colours the burst is white,
                // with one it ranges from that colour to white.
                const std::vector<std::shared_ptr<Material>> colours = toyMaterials(*toy);
                bits->startColor = colours.empty()
                                       ? ColorRange{Color::white()}
                                       : ColorRange{colours.front()->color,
                                                    colours.size() > 1 ? colours[1]->color : Color::white()};
                bits->emit(50);
            }
        }
        scene().destroy(*toy);
    }
    // Emptied so that restartgame destroys only a toy that was chosen in the meantime.
    generatedToy.reset();
    invoke("layerss", 0.5f);
    invoke("restartgame", 1.5f);
}

void hydralicPress::layerss() {
    for (const Handle<SceneObject>& handle : allLayers) {
        SceneObject* layer = handle.get();
        if (!layer) continue;
        // Flattens the spread again and stops the script, so that the layer rests until the next
        // press.
        if (MeshRenderer* renderer = layer->get<MeshRenderer>()) renderer->setBlendShapeWeight(0, 0.0f);
        if (layerScript* script = layer->get<layerScript>()) script->setEnabled(false);
    }
}

void hydralicPress::restartgame() {
    setActive(endsound, false);
    setActive(machinesound, false);
    // Wraps from 8 to 0, and changes before resetPress and layOutToy because both read it.
    toyGeneratednumber = toyGeneratednumber >= kToyCount - 1 ? 0 : toyGeneratednumber + 1;
    logToy();
    // A toy chosen by button meanwhile gives way: one toy stands under the press.
    if (SceneObject* toy = generatedToy.get()) scene().destroy(*toy);
    resetPress();
    layOutToy();
}

void hydralicPress::toysbutton(int index) {
    if (index < 0 || index >= kToyCount) return;
    toyGeneratednumber = index;
    // The chosen toy replaces the next one a finished press would bring.
    cancelInvoke("restartgame");
    destroytoy();
    logToy();
}

void hydralicPress::destroytoy() {
    if (SceneObject* toy = generatedToy.get()) scene().destroy(*toy);
    setActive(endsound, false);
    setActive(machinesound, false);
    resetPress();
    layOutToy();
}

void hydralicPress::layOutToy() {
    // Tests the real list, which may be shorter than kToyCount; then nothing is spawned.
    if (toyGeneratednumber < 0 || toyGeneratednumber >= static_cast<int>(toys.size())) return;
    SceneObject* parent = mainGameParent.get();
    const Template& toy = toys[static_cast<std::size_t>(toyGeneratednumber)];
    SceneObject& copy = parent ? scene().spawn(toy, *parent) : scene().spawn(toy);
    generatedToy = copy;
    const std::vector<std::shared_ptr<Material>> colours = toyMaterials(copy);
    // Also guards the remainder below against division by zero. Layers take the colours in turn:
    // with three colours, layer 4 gets colour 1.
    if (colours.empty()) return;
    for (std::size_t i = 0; i < allLayers.size(); ++i)
        if (SceneObject* layer = allLayers[i].get())
            if (MeshRenderer* renderer = layer->get<MeshRenderer>()) renderer->sharedMaterial = colours[i % colours.size()];
}

void hydralicPress::resetPress() {
    transform().setPosition({0.0f, kTopY, 0.0f});
    comeDown = startLayering = stopFinish = false;
    // A pending call would switch off layers of the next press, so it is cancelled and the work
    // done at once.
    cancelInvoke("layerss");
    layerss();
    for (std::size_t i = 0; i < selected.size(); ++i)
        setActive(selected[i], static_cast<int>(i) == toyGeneratednumber);
}

void hydralicPress::logToy() const {
    if (toyGeneratednumber >= 0 && toyGeneratednumber < static_cast<int>(kToyEvents.size()))
        logGameEvent(scene(), kToyEvents[static_cast<std::size_t>(toyGeneratednumber)]);
}

}  // namespace tb
