// The dish-washing sponge: it follows the finger only over "Cleanable"
// colliders while washing, and the first touch of the sponge swaps the hints
// for the washing set-up.
#include "common/drag/object_drag_handler_3d.h"

#include "drag_fixture.h"
#include "engine/anim/animator.h"
#include "engine/core/handle_codec.h"
#include "engine/math/geometry.h"
#include "engine/physics3d/collider.h"

namespace tb::test {
namespace {

// Stands in for the dish-washing game's manager: only the fields the sponge reads.
class DishWashManager : public Behaviour {
public:
    // The sponge finds these two fields by the strings given to reflect, so both names must stay
    // as they are, odd capitals included.
    bool Iswashing = false;
    Handle<SceneObject> plan;
    static void reflect(Reflection<DishWashManager>& r) {
        r.field("Iswashing", &DishWashManager::Iswashing);
        r.field("plan", &DishWashManager::plan);
    }
};

// The height of 1 matters as well as x and z: the finger is projected onto a horizontal plane
// through this point.
constexpr Vec3 kSpongeRest{3, 1, 3};
constexpr Vec3 kOnDish{1, 0.1f, 1};       // top of the dish
constexpr Vec3 kOnSpong{-4, 0.5f, -4};    // top of the sponge's pick-up collider
constexpr Vec3 kOnPlain{4, 0.5f, -4};     // top of an untagged collider

class Sponge : public DragScene {
protected:
    ObjectDragHandler3D* sponge = nullptr;
    SceneObject *pts = nullptr, *pts2 = nullptr, *cube = nullptr, *spongtxt = nullptr, *plan = nullptr;
    BoxCollider *stan1 = nullptr, *stan2 = nullptr;
    Animator* anim = nullptr;

    // Builds the scene in the order the handler needs: colliders and hints first, then the sponge
    // with its references filled in, then the first frames.
    void SetUp() override {
        makeCamera(false);
        camera->transform().setPosition({0, 10, 0});
        // The view points straight down, so world up would be parallel to it and could not define
        // the camera's roll; +z is passed as the up direction instead.
        camera->transform().lookAt(Vec3{0, 0, 0}, Vec3{0, 0, 1});
        // The box is 0.2 high and centred on y = 0, so its top lies at 0.1, the height used in
        // kOnDish. No other collider here carries this tag.
        collider("Dish", {0, 0, 0}, {4, 0.2f, 4}).object().setTag("Cleanable");
        collider("Spong", {-4, 0, -4}, {1, 1, 1}).object().setTag("spong");
        collider("Plain", {4, 0, -4}, {1, 1, 1});
        pts = &hidden("pts");
        pts2 = &hidden("pts2");
        plan = &hidden("plan");
        cube = &scene.createObject("cube");
        anim = &cube->add<Animator>();
        spongtxt = &scene.createObject("spongtxt");
        stan1 = &collider("stan1", {-8, 0, 8}, {1, 1, 1});
        stan2 = &collider("stan2", {8, 0, 8}, {1, 1, 1});

        SceneObject& o = scene.createObject("Sponge");
        o.transform().setPosition(kSpongeRest);
        sponge = &o.add<ObjectDragHandler3D>();
        sponge->camera = camera;
        sponge->pts = pts;
        sponge->pts2 = pts2;
        sponge->cube = cube;
        sponge->spongtxt = spongtxt;
        // The handler gets the objects, while the fixture keeps the colliders, because the tests
        // check whether the colliders are enabled.
        sponge->stan1 = &stan1->object();
        sponge->stan2 = &stan2->object();
        sponge->anim = anim;
        // Starting comes last because start already acts on the references: the second test
        // expects stan1 and stan2 to be disabled by then.
        frames();  // start
    }
    BoxCollider& collider(const char* name, Vec3 at, Vec3 size) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        return o.add<BoxCollider>(size);
    }
    SceneObject& hidden(const char* name) {
        SceneObject& o = scene.createObject(name);
        o.setActive(false);
        return o;
    }
    // Called from the test bodies, after SetUp has started the sponge, so the sponge has to cope
    // with a manager that appears later or not at all.
    void manager(bool washing) {
        DishWashManager& m = scene.createObject("Manager").add<DishWashManager>();
        m.Iswashing = washing;
        m.plan = plan;
    }
};

enum class Manager { None, Idle, Washing };

struct ScrubCase {
    const char* name;
    Manager manager;
    Vec3 touched;
    TouchPhase phase;  // of the touch in the frame that is checked
    bool moves;
};

class SpongeScrub : public Sponge, public ::testing::WithParamInterface<ScrubCase> {};

TEST_P(SpongeScrub, MovesOnlyOverCleanableWhileWashing) {
    const ScrubCase& c = GetParam();
    if (c.manager != Manager::None) manager(c.manager == Manager::Washing);
    if (c.phase == TouchPhase::Began) {
        finger(0, TouchPhase::Began, c.touched);
    } else {
        // A moved touch starts over the untagged collider and slides to the target, so its last
        // position differs from its first. A stationary touch has to begin on the target itself.
        finger(0, TouchPhase::Began, c.phase == TouchPhase::Moved ? kOnPlain : c.touched);
        finger(0, c.phase, c.touched);  // Stationary: still where it began
    }
    const Vec3 at = sponge->transform().position();
    if (c.moves) {
        float enter = 0.0f;
        // The expected point is where the finger's ray meets the plane y = 1, not where it hits
        // the dish. Taking the ray from the camera keeps the expectation right if the camera is
        // set up differently.
        const Ray ray = camera->screenPointToRay(screenOf(c.touched));
        ASSERT_TRUE(Plane(Vec3::up(), kSpongeRest).raycast(ray, enter));
        const Vec3 onPlane = ray.pointAt(enter);
        EXPECT_NEAR(at.x, onPlane.x, 1e-4f);
        // The height does not come from the plane, which would give 1: while scrubbing, the sponge
        // sits at this fixed height.
        EXPECT_NEAR(at.y, 0.617f, 1e-6f);
        EXPECT_NEAR(at.z, onPlane.z, 1e-4f);
    } else {
        // Exact equality is intended: a refused touch must not write the position at all.
        EXPECT_EQ(at, kSpongeRest);
    }
    EXPECT_EQ(pts->activeSelf(), c.moves);
    EXPECT_EQ(pts2->activeSelf(), c.moves);
}

// The first two cases are the accepted ones. The others each break a condition: the phase, the
// washing flag, the manager's presence, the tag, or having a collider under the finger.
INSTANTIATE_TEST_SUITE_P(
    Touches, SpongeScrub,
    ::testing::Values(ScrubCase{"movedOnDishWhileWashing", Manager::Washing, kOnDish, TouchPhase::Moved, true},
                      ScrubCase{"restingOnDishWhileWashing", Manager::Washing, kOnDish, TouchPhase::Stationary, true},
                      ScrubCase{"touchDownOnDish", Manager::Washing, kOnDish, TouchPhase::Began, false},
                      ScrubCase{"notWashing", Manager::Idle, kOnDish, TouchPhase::Moved, false},
                      ScrubCase{"noManager", Manager::None, kOnDish, TouchPhase::Moved, false},
                      ScrubCase{"untaggedCollider", Manager::Washing, kOnPlain, TouchPhase::Stationary, false},
                      ScrubCase{"emptySpace", Manager::Washing, {-4, 0, 4}, TouchPhase::Stationary, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sponge, TouchingTheSpongeSwapsHintsForTheWashingSetUp) {
    EXPECT_EQ(ObjectDragHandler3D::instance, sponge);
    EXPECT_FALSE(stan1->enabled());
    EXPECT_FALSE(stan2->enabled());
    // The manager is needed although nothing is being washed: the plan object is reachable just
    // through its field, as SetUp gives the sponge no reference to it.
    manager(false);
    finger(0, TouchPhase::Began, kOnSpong);
    EXPECT_TRUE(cube->activeSelf());  // a touch that only begins changes nothing
    finger(0, TouchPhase::Stationary, kOnSpong);

    EXPECT_FALSE(cube->activeSelf());
    EXPECT_FALSE(spongtxt->activeSelf());
    EXPECT_TRUE(plan->activeSelf());
    EXPECT_FALSE(anim->enabled());
    EXPECT_TRUE(stan1->enabled());
    EXPECT_TRUE(stan2->enabled());
    // The touched collider is tagged "spong", not "Cleanable", so the touch swaps the hints
    // without dragging the sponge or showing pts.
    EXPECT_EQ(sponge->transform().position(), kSpongeRest);
    EXPECT_FALSE(pts->activeSelf());
}

}  // namespace
}  // namespace tb::test
