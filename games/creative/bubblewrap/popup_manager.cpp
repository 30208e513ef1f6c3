/*
 * Runs a round of popping: changesprite() swaps a whole bubble's picture for a popped one and
 * counts it, and when the sheet's count is full the reward shows until respawn() moves on to the
 * next design. No separate list of popped bubbles is kept; a bubble is whole while its sprite is
 * the one in unpoped. A design change therefore goes through showDesign(), which sets popsscreen
 * and unpoped together, before Resetpops() paints that sheet's bubbles. The design lists share one
 * index, indexnum.
 */
#include "games/creative/bubblewrap/popup_manager.h"

#include <string>

#include "common/progress/item_cycler.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "common/host/game_host.h"
#include "platform/analytics_log.h"

namespace tb {
namespace {

constexpr float kNextSheetDelay = 4.0f;

// A null sprite becomes an empty string, so positions in the result still match those in the list.
std::vector<std::string> names(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    std::vector<std::string> out;
    for (const auto& s : sprites) out.push_back(s ? s->name : "");
    return out;
}

}  // namespace

void PopupManager::reflect(Reflection<PopupManager>& r) {
    using P = PopupManager;
    // Sprites are exposed as names and with a getter alone, so they can be read here but not
    // replaced.
    r.property<P, std::vector<std::string>>("poped", [](const P& p) { return names(p.poped); });
    r.property<P, std::vector<std::string>>("poped2", [](const P& p) { return names(p.poped2); });
    r.property<P, std::vector<std::string>>("poped3", [](const P& p) { return names(p.poped3); });
    r.property<P, std::vector<std::string>>("poped4", [](const P& p) { return names(p.poped4); });
    r.property<P, std::vector<std::string>>("poped5", [](const P& p) { return names(p.poped5); });
    r.property<P, std::string>("unpoped", [](const P& p) { return p.unpoped ? p.unpoped->name : ""; });
    r.property<P, std::vector<std::string>>("unpopeds", [](const P& p) { return names(p.unpopeds); });
    // popcounter is static, so there is no pointer to member to hand to field(); the two functions
    // read and write the shared value instead.
    r.property<P, int>("popcounter", [](const P&) { return popcounter; }, [](P&, int v) { popcounter = v; });
    r.field("counter", &P::counter);
    r.property<P, int>("resetcounter", &P::resetcounter);
    r.field("popsscreen", &P::popsscreen);
    r.field("shapes", &P::shapes);
    r.field("rink", &P::rink);
    r.field("indexnum", &P::indexnum);
    r.field("selected", &P::selected);
    r.field("confetti", &P::confetti);
    r.field("image", &P::image);
    r.field("bg", &P::bg);
    r.property<P, std::vector<std::string>>("bgs", [](const P& p) { return names(p.bgs); });
    r.field("finished", &P::finished);
    r.method("selectionbutton", &P::selectionbutton);
    r.method("respawn", &P::respawn);
    r.method("Resetpops", &P::Resetpops);
    r.method("finishedtruee", &P::finishedtruee);
}

// The background picture is a little wider than the sheet; a view that the
// sheet's height sized shows more than that, so the picture grows to cover it.
void PopupManager::coverViewWithBackground() {
    SpriteRenderer* background = bg.get();
    const Camera* camera = Camera::main(scene());
    const Screen& screen = scene().screen();
    if (!background || !camera || screen.height <= 0) return;
    // orthographicSize is half the view's height. With size 8 on a 1200 by 1600 screen the view is
    // 2 * 8 * 0.75 = 12 units wide, and a 9-unit picture grows by 12 / 9 * 1.02 = 1.36.
    const float viewWidth = 2.0f * camera->orthographicSize * static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float pictureWidth = 2.0f * background->worldBounds().extents.x;
    if (pictureWidth > 0.0f && viewWidth > pictureWidth) {
        // The extra 2 % pushes the picture's edges just past the view's, so rounding can't leave a
        // gap at the side.
        const float grow = viewWidth / pictureWidth * 1.02f;
        Transform& t = background->transform();
        t.setLocalScale(t.localScale() * grow);
    }
}

// The steps depend on each other: the camera is fitted before the background is measured against
// the view, and showDesign() supplies the sheet and whole picture that Resetpops() then uses.
void PopupManager::start() {
    instance = this;
    setActive(image, false);
    // The sheet fills the width; on squat screens (a tablet) its height
    // decides instead, so that it stays between the top bar and the design
    // buttons, which take about 28 % of the height.
    if (rink) {
        // With the 7.2 by 9 unit backing, the camera is asked to show 7.2 by 9 / 0.72 = 12.5
        // units.
        constexpr float kShareOfHeightForTheSheet = 0.72f;
        const Vec3 extents = rink->worldBounds().extents;
        Camera::fitMainCameraToArea(scene(), {2.0f * extents.x, 2.0f * extents.y / kShareOfHeightForTheSheet});
        coverViewWithBackground();
    }
    indexnum = 0;
    sheet_.reset();
    showDesign(0, /*highlights=*/false);  // the buttons start highlighted as the scene has them
    // The first sheet is laid out whole here: when the game was enabled
    // before this first run, there was no whole picture to lay out yet.
    Resetpops();
    finished = startInputBlock(*this, "finishedtruee", BlockWhile::CreditZeroOrBelow);
}

// popcounter is static and would otherwise keep the last total. The unpoped check matters on a
// first enable before start() has chosen a whole picture, when Resetpops() would blank the
// bubbles.
void PopupManager::onEnable() {
    popcounter = 0;
    sheet_.reset();
    showCount();
    if (unpoped) Resetpops();
}

// Cleared just when it still points here, so destroying an old manager doesn't wipe out a newer
// one's entry.
void PopupManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

const std::vector<std::shared_ptr<Sprite>>& PopupManager::poppedPictures(int design) const {
    switch (design) {
        case 1: return poped2;
        case 2: return poped3;
        case 3: return poped4;
        case 4: return poped5;
        default: return poped;
    }
}

// A touch on a popped bubble stops at the sprite comparison, so it neither sounds nor counts
// again. The test compares pointers, not pictures: a whole bubble must hold the same sprite object
// as unpoped, which Resetpops() sees to.
void PopupManager::changesprite(SceneObject& bubble) {
    SpriteRenderer* look = bubble.get<SpriteRenderer>();
    if (!look || !unpoped || look->sprite != unpoped) return;
    const auto& popped = poppedPictures(indexnum);
    if (!popped.empty()) {
        // A list with one picture is allowed: a pick of 1 then falls back to entry 0.
        const int pick = random().range(0, 2);
        look->sprite = popped[static_cast<std::size_t>(pick) < popped.size() ? static_cast<std::size_t>(pick) : 0];
    }
    if (AudioSource* sound = bubble.get<AudioSource>()) sound->play();
    ++popcounter;
    const bool sheetDone = sheet_.add();
    showCount();
    if (sheetDone) {
        setActive(image, true);
        setActive(confetti, true);
        // Called by name after the delay, so the string must match the one registered in
        // reflect().
        invoke("respawn", kNextSheetDelay);
    }
}

// indexnum moves first, then showDesign() switches the sheet and whole picture, then Resetpops()
// makes that sheet whole. Without the last step, bubbles popped on it in an earlier round would
// still be popped.
void PopupManager::respawn() {
    setActive(image, false);
    setActive(confetti, false);
    sheet_.reset();
    ItemCycler designs(static_cast<int>(shapes.size()), indexnum);
    indexnum = designs.advance();
    logDesign(indexnum);
    showDesign(indexnum);
    Resetpops();
}

// Choosing the current design again is no special case: its sheet is laid out whole and its count
// starts over, while popcounter keeps running.
void PopupManager::selectionbutton(int index) {
    if (index < 0 || index >= static_cast<int>(shapes.size())) return;
    setActive(confetti, false);
    indexnum = index;
    sheet_.reset();
    logDesign(index);
    showDesign(index);
    Resetpops();
}

// Touches just the children of the current sheet. A hidden sheet keeps its popped bubbles until it
// is shown again, which is why both ways of changing design end here.
void PopupManager::Resetpops() {
    SceneObject* sheet = popsscreen.get();
    if (!sheet) return;
    for (const auto& bubble : sheet->children())
        if (SpriteRenderer* look = bubble->get<SpriteRenderer>()) look->sprite = unpoped;
}

// start() hands this method over by name to the input block; it clears the flag so that touches
// pop bubbles again.
void PopupManager::finishedtruee() { finished = false; }

// Design `index` shown with its highlight, sheet, whole picture and background; the others hidden.
void PopupManager::showDesign(int index, bool highlights) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const bool current = static_cast<int>(i) == index;
        setActive(shapes[i], current);
        if (highlights && i < selected.size()) setActive(selected[i], current);
    }
    // A negative index turns into a huge unsigned number here and fails the size checks below.
    // Where a list is too short, the previous sheet, whole picture or background stays in place.
    const auto at = static_cast<std::size_t>(index);
    if (at < shapes.size()) popsscreen = shapes[at];
    if (at < unpopeds.size()) unpoped = unpopeds[at];
    if (SpriteRenderer* background = bg.get(); background && at < bgs.size()) background->sprite = bgs[at];
}

void PopupManager::showCount() {
    if (Text* label = counter.get()) label->text = std::to_string(popcounter);
}

// Logged numbers start at 1: design 0 is sent as gpopedup_btn_shape1.
void PopupManager::logDesign(int index) {
    logGameEvent(scene(), "gpopedup_btn_shape" + std::to_string(index + 1));
}

}  // namespace tb
