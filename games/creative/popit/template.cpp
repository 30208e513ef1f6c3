/*
 * Builds the pop-it scene inside the callback that popItTemplate() wraps, registering the assets
 * before any builder looks one up by name. Each toy is a holder with the flip animator, below it
 * the board with its popup3d behaviour, and below that the bubbles. PopSelector joins the parts:
 * its pops list is filled in shape order, each shape button passes the same index back to it, and
 * the flip button uses its current index to find the toy to turn.
 */
#include "games/creative/popit/template.h"

#include <memory>
#include <string>

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/creative/popit/pop_selector.h"
#include "games/creative/popit/popit_assets.h"
#include "games/creative/popit/popup3d.h"

namespace tb {
namespace {

constexpr float kToyLift = 0.6f;      // the toy sits a little above the middle, clear of the buttons
constexpr float kBoardFront = -0.16f; // the board's front face (half its depth towards the camera)
// With 16 shapes this makes exactly two rows, which the panel height and the row offsets in
// addShapeButtons() take for granted.
constexpr int kButtonsPerRow = 8;
constexpr float kButtonSize = 118.0f;
constexpr float kButtonGap = 10.0f;

// A whole turn about the vertical axis with a little lift: the toy shows its back half-way, when its
// bubbles are raised again.
std::shared_ptr<const AnimatorController> flipController() {
    // Built on the first call and then shared by all toys, which is why it is handed out as const.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = std::make_shared<AnimationClip>("Flip");
        // Ends at 360 degrees, the same pose as 0, so the toy faces front again without a jump.
        // The two smooth keys are symmetric, which puts the half turn at 0.5 seconds, when popup3d
        // raises the bubbles.
        clip->addRotationTrack("", {{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}}, TangentMode::Smooth);
        clip->addScaleTrack("", {{0.0f, {1, 1, 1}}, {0.5f, {0.9f, 0.9f, 0.9f}}, {1.0f, {1, 1, 1}}},
                            TangentMode::Smooth);
        auto made = std::make_shared<AnimatorController>();
        made->addState("Flip", clip);
        return made;
    }();
    return controller;
}


void addBubble(SceneObject& bubbles, int number, Vec2 at, float radius, int band) {
    // The tag, the renderer on the bubble itself and the sound are what popup3d::update() and
    // popit() look for on the object a ray hits.
    SceneObject& bubble = bubbles.addChild("Bubble " + std::to_string(number));
    bubble.setTag("pop3d");
    bubble.transform().setLocalPosition({at.x, at.y, kBoardFront});
    bubble.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // the dome faces the camera
    bubble.transform().setLocalScale({radius, radius, radius});
    const std::string colour = std::to_string(band);
    bubble.add<MeshRenderer>(assets().mesh("popit-bubble"), assets().material("popit-bubble-" + colour));
    // Sizes are in local units, so the scale turns radius 1 into the bubble's radius. After the
    // -90 degree turn local y points at the camera, so the 0.2 offset moves the sphere forward
    // over the dome.
    bubble.add<SphereCollider>(1.0f, Vec3{0.0f, 0.2f, 0.0f});
    // Sound and pitch both step with the number, so bubbles next to each other in a row sound
    // different: bubble 5 plays popit-pop-1 at pitch 0.98, bubble 6 popit-pop-2 at 1.02.
    addSound(bubble, "popit-pop-" + std::to_string(number % kPopItSoundCount),
             {.pitch = 0.94f + 0.04f * static_cast<float>(number % 4)});

    // Must stay the bubble's first child, since popup3d takes the pressed look from the front of
    // the child list.
    SceneObject& pressed = bubble.addChild("Pressed");
    MeshRenderer& dimple =
        pressed.add<MeshRenderer>(assets().mesh("popit-dimple"), assets().material("popit-dimple-" + colour));
    dimple.setEnabled(false);
}

// Toy `index`: the flipping parent, the toy with its board, base and bubbles.
SceneObject& addToy(SceneObject& toys, int index) {
    const std::string n = std::to_string(index);
    SceneObject& holder = toys.addChild("Toy " + n);
    holder.transform().setLocalPosition({0.0f, kToyLift, 0.0f});
    holder.add<Animator>(flipController());

    SceneObject& toy = holder.addChild("Pop " + n);
    toy.add<MeshRenderer>(assets().mesh("popit-board-" + n), assets().material("popit-board-" + n));

    SpriteRenderer& rink = addSpriteChild(toy, "Base", "popit-base-" + n, {0.0f, -0.12f, 0.4f}, -5);

    SceneObject& bubbles = toy.addChild("Bubbles");
    const PopItLayout layout = popItLayout(index);
    // The centres come in rows from the top, so the first has the greatest y and the last the
    // least. An empty layout gives 0 for both and builds no bubbles.
    const float top = layout.centres.empty() ? 0.0f : layout.centres.front().y;
    const float bottom = layout.centres.empty() ? 0.0f : layout.centres.back().y;
    for (std::size_t i = 0; i < layout.centres.size(); ++i) {
        const Vec2 at = layout.centres[i];
        // A layout with a single row has top equal to bottom; the test avoids dividing by zero and
        // puts it all in band 0.
        const float along = top > bottom ? (top - at.y) / (top - bottom) : 0.0f;  // 0 at the top row
        // With rows from y = 2 down to -2, a bubble at 0 has along 0.5 and gets band 3 (3.5 cut
        // down). The bottom row has along 1, which would give band 7, so it is held to 6, the last
        // colour.
        const int band = std::min(kPopItColourCount - 1, static_cast<int>(along * kPopItColourCount));
        addBubble(bubbles, static_cast<int>(i), at, layout.radius, band);
    }

    popup3d& behaviour = toy.add<popup3d>();
    behaviour.rink = rink;
    // Counts the bubbles really built, so the toy completes exactly when the last of them is
    // pressed.
    behaviour.Totalpop = static_cast<int>(layout.centres.size());
    behaviour.pops = &bubbles;
    // The toy starts hidden. The holder is returned rather than the toy, so that the flip animator
    // goes with it; addFlipButton() relies on the toy being the holder's first child.
    holder.setActive(false);
    return holder;
}

// The two rows of shape buttons; child 0 of each is its picture, child 1 its highlight.
void addShapeButtons(SceneObject& canvas, PopSelector& selector) {
    SceneObject& buttons = canvas.addChild("Buttons");
    // 8 * 118 + 7 * 10 = 1014 units, with gaps only between buttons.
    const float rowWidth = kButtonsPerRow * kButtonSize + (kButtonsPerRow - 1) * kButtonGap;
    ui::place(buttons, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 170.0f}, {rowWidth, 2 * kButtonSize + kButtonGap});
    for (int i = 0; i < kPopItShapeCount; ++i) {
        const int row = i / kButtonsPerRow, column = i % kButtonsPerRow;
        SceneObject& button = buttons.addChild("Shape " + std::to_string(i));
        // Centres are measured from the panel's middle: the first column is at -507 + 59 = -448,
        // each next one 128 further, the last at 448. The rows sit at 64 and -64, the first on
        // top.
        const Vec2 at{-rowWidth * 0.5f + kButtonSize * 0.5f + column * (kButtonSize + kButtonGap),
                      (row == 0 ? 0.5f : -0.5f) * (kButtonSize + kButtonGap)};
        ui::place(button, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {kButtonSize, kButtonSize});
        SceneObject& picture = ui::fill(button, "Picture");
        Image& face = ui::assetImage(picture, "popit-button-" + std::to_string(i));
        SceneObject& highlight = ui::fill(button, "Highlight");
        // The highlight covers the picture, so it must not catch the press meant for the button.
        ui::assetImage(highlight, "popit-highlight").raycastTarget = false;
        highlight.setActive(false);
        Button& press = button.add<Button>();
        press.targetGraphic = face;
        // The method is bound by its name as a string, so renaming it means changing this line
        // too.
        press.onClick.addBinding(selector, "SelectPopfrombutton", i);
    }
    selector.Buttons = &buttons;
}

// The flip button turns over the toy on show.
void addFlipButton(SceneObject& canvas) {
    SceneObject& flip = canvas.addChild("FlipButton");
    ui::place(flip, {1.0f, 0.0f}, {1.0f, 0.0f}, {-110.0f, 400.0f}, {150.0f, 150.0f});
    Image& face = ui::assetImage(flip, "popit-flip");
    Button& press = flip.add<Button>();
    press.targetGraphic = face;
    press.onClick.addListener([] {
        PopSelector* selector = PopSelector::instance.get();
        // The index is checked against the list before use, so a press with no valid toy chosen
        // does nothing.
        if (!selector || selector->currentshapeint < 0 ||
            selector->currentshapeint >= static_cast<int>(selector->pops.size()))
            return;
        if (SceneObject* holder = selector->pops[static_cast<std::size_t>(selector->currentshapeint)].get())
            if (!holder->children().empty())
                if (popup3d* toy = holder->children().front()->get<popup3d>()) toy->Flipit();
    });
}

}  // namespace

Template popItTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        definePopItAssets();
        Camera::addOrthographicMain(root, Color{0.99f, 0.90f, 0.90f, 1});
        addSpriteChild(root, "Table", "popit-table", {0.0f, 0.0f, 5.0f}, -20);

        PopSelector& selector = root.add<PopSelector>();
        SceneObject& toys = root.addChild("Toys");
        for (int i = 0; i < kPopItShapeCount; ++i) selector.pops.push_back(&addToy(toys, i));

        selector.rewardSound = addSoundChild(root, "rewardSound", "popit-reward");
        SceneObject& burst = addConfettiBurst(root, "rewardBurst", {.at = {0.0f, 3.0f, -1.0f}}).object();
        // Kept inactive so the confetti does not show when the scene opens.
        burst.setActive(false);
        selector.rewardBurst = burst;

        SceneObject& canvas = root.addChild("Canvas");
        canvas.add<Canvas>().sortingOrder = 10;
        addShapeButtons(canvas, selector);
        addFlipButton(canvas);
    });
}

}  // namespace tb
