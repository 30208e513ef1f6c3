/*
 * Assembles the game under the root: camera, backdrop, spinner body, whirr, sparks and canvas. The
 * control component sits on the spinner and is handed the body, camera, whirr object and particle
 * system it works on. Assets are registered before the sprites and sounds that name them are
 * looked up. Spinner and physics settings belong together, since the control measures turns about
 * the world origin and leaves slowing down to the body.
 */
#include "games/toys/spinner/template.h"

#include "common/behaviours/camera_width_fit.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "common/kit/volume_button.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/spinner/rotate_spinner.h"
#include "games/toys/spinner/spineer_manager.h"
#include "games/toys/spinner/spinner_assets.h"

namespace tb {
namespace {

void addCanvas(SceneObject& root) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    addVolumeButton(canvasObject);
    SceneObject& hint = canvasObject.addChild("Hint");
    // Anchored to the bottom centre of the screen and raised from there.
    ui::place(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 170.0f}, {860.0f, 120.0f});
    // The spinner ignores a pointer that hits UI, so a hint that caught raycasts would block drags
    // crossing it.
    ui::roundedImage(hint, {0.05f, 0.04f, 0.12f, 0.55f}).raycastTarget = false;
    ui::label(hint, "Line", "Flick round the centre to spin", 46, {1.0f, 0.96f, 0.90f, 1.0f}, TextAnchor::MiddleCenter,
              true);
}

}  // namespace

Template fidgetSpinnerTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineSpinnerAssets();
        Camera& camera = Camera::addOrthographicMain(root, kSpinnerBackground, 5.0f);
        CameraWidthFit& fit = camera.object().add<CameraWidthFit>();  // the whole spinner, with a margin, on any phone
        fit.minOrthographicSize = 5.0f;
        // 4.6 + 1 = 5.6 units, half a unit of margin on either side.
        fit.width = kSpinnerWorldSize + 1.0f;
        // Behind the spinner both in depth and in sorting order.
        addSpriteChild(root, "Backdrop", "spinner-backdrop", {0.0f, 0.0f, 1.0f}, -10);
        root.add<SpineerManager>();

        SceneObject& spinner = root.addChild("Spinner");
        spinner.add<SpriteRenderer>(assets().sprite("spinner-body"));
        CircleCollider2D& rim = spinner.add<CircleCollider2D>(kSpinnerWorldSize * 0.5f);
        rim.isTrigger = true;
        Rigidbody2D& body = spinner.add<Rigidbody2D>();
        // No gravity and a frozen position keep the body at the origin, the point about which
        // drags and flicks are measured. Only rotation is left free.
        body.gravityScale = 0.0f;
        body.freezePositionX = true;
        body.freezePositionY = true;
        body.mass = 1.5f;
        // Slows the spin after a flick, as the control itself applies no friction. Higher values
        // shorten the spin.
        body.angularDrag = 0.35f;

        // The control never tests the circle above: a press counts anywhere on the screen that is
        // not UI.
        RotateSpinner& control = spinner.add<RotateSpinner>();
        control.spinnerBody = body;
        control.farisCam = camera;
        // The whirr needs an object of its own, because the control switches that object on and
        // off with the spin. On the spinner itself this would switch off the control too.
        AudioSource& whirr =
            addSoundChild(root, "Whirr", "spinner-whirr", {.volume = 0.0f, .loop = true, .playOnAwake = true});
        // Silent until the control finds the spin above its threshold and activates the object.
        whirr.object().setActive(false);
        control.audio = &whirr.object();

        // The count of 0 leaves the sparks to the control, which emits them itself at a flick.
        ParticleSystem& sparks = addParticleBurst(spinner, "FlickSparks", "spinner-spark", 0, 5);
        sparks.playOnAwake = false;
        sparks.shape = ParticleShape::Circle;
        // 0.45 * 4.6 = 2.07 units, just inside the lobe tips at 0.94 * 2.3 = 2.16.
        sparks.radius = kSpinnerWorldSize * 0.45f;
        sparks.startSpeed = {0.5f, 2.0f};
        sparks.startLifetime = {0.3f, 0.6f};
        sparks.startSize = {0.15f, 0.35f};
        sparks.startColor = {Color{1.0f, 0.8f, 1.0f, 1.0f}, Color{0.6f, 0.9f, 1.0f, 1.0f}};
        sparks.sizeOverLifetime = Curve::linear(1.0f, 0.0f);
        control.flickEffect = sparks;
        addCanvas(root);
    });
}

}  // namespace tb
