#pragma once
// The dish washing game: a dirty dish in a sink, its dirt the particles of
// two effects. The sponge (ObjectDragHandler3D) scrubs particles away and
// the label shows how clean the dish is. With no dirt left the tap runs,
// the pipe's animation ends the rinse (AfterWatering), the dish sparkles,
// slides out and the next of ten dishes slides in dirty (the dish
// animation's Changeplate event lays out its look). Buttons choose a dish.
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/vec.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class DishWashManager : public Behaviour {
public:
    inline static Handle<DishWashManager> instance;

    static constexpr int kDishes = 10;
    static constexpr int kFullDirt = 380;  // particles of a dirty dish in both effects
    static constexpr float kAllowWashingDelay = 1.0f;
    static constexpr float kNextDishDelay = 7.0f;
    static constexpr float kDishAnimatorDelay = 2.5f;
    static constexpr float kArrivalPoint = 0.72f;  // of the dish animation: the dish is out of sight, coming in

    Handle<MeshRenderer> plate;        // the dish body
    Handle<MeshRenderer> plateDesign;  // its printed design
    std::vector<std::shared_ptr<Material>> PlateMaterials;   // 5
    std::vector<std::shared_ptr<Material>> DesignMaterials;  // 10
    Handle<SceneObject> DishWashedPts;
    Handle<SceneObject> Waterpipe;
    Handle<Animator> DishAnimator;
    int platecounter = 0;
    int Designcounter = 0;
    Handle<ParticleSystem> myParticleSys1, myParticleSys2;  // the dirt
    Handle<SceneObject> Spong;
    Handle<Transform> Spongrefpos;
    bool Iswashing = false;
    Handle<Text> Cleaningtext;
    Handle<SceneObject> OpenTap, CloseTap;
    std::vector<Handle<SceneObject>> selected;
    int palatenum = 0;
    Handle<SceneObject> img;
    Handle<SceneObject> plan;
    Handle<AudioSource> cleanSound;  // the chime of a clean dish

    Vec2 view{30.0f, 50.0f};  // degrees the camera keeps in view across and up and down

    static void reflect(Reflection<DishWashManager>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Bound to the dish buttons.
    void palatesbutton(int index);
    void ChangePlatebybutton();
    void ChangePlate();
    void AfterWatering();
    void PlayDishAnimator();
    void AllowWashing();
    void RestartFunctionality();
    void imgdisable();
    void AfterCleaning();

    // Dirt particles left on the dish.
    int dirtLeft() const;

private:
    void applyLook(int body, int design);
    void restartDirt();
    void spongeHome();
    void showSelected(int index);
};

}  // namespace tb
