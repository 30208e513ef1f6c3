/*
 * Turns touches into wiped mist and leads the game from one picture to the next. In each frame
 * that is not blocked, update finds the fingers on the pane, wipe paints their paths and adds the
 * change to remaining_, and CheckAllPixelsClear then reads that count. At zero it shows the reward
 * and schedules RestartFunctionality, which steps framnum on and lays fresh mist. mistftn builds
 * the canvas and sets remaining_ and strokes_ to match it, so it has to run before the first wipe
 * and again for each new pane.
 */
#include "games/creative/mist/remove_moist.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/host/game_host.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"

namespace tb {
namespace {

bool pressing(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

// A null sprite gives an empty name instead of being left out, so positions here match those in
// the source list.
std::vector<std::string> spriteNames(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    std::vector<std::string> out;
    for (const auto& s : sprites) out.push_back(s ? s->name : "");
    return out;
}

}  // namespace

// The buttons, the input block and invoke refer to methods by the same strings that are registered
// here, so a renamed method needs its string changed in both places.
void RemoveMoist::reflect(Reflection<RemoveMoist>& r) {
    using R = RemoveMoist;
    r.property<R, std::array<int, 2>>("m_Texture", [](const R& m) {
        return m.m_Texture ? std::array<int, 2>{m.m_Texture->width(), m.m_Texture->height()} : std::array<int, 2>{0, 0};
    });
    r.property<R, std::vector<Color>>("m_Colors", [](const R& m) {
        std::vector<Color> colors;
        if (m.m_Texture)
            for (const Color32& c : m.m_Texture->pixels()) colors.push_back(toColor(c));
        return colors;
    });
    r.property<R, Vec2>("hit", [](const R& m) { return m.hit.point; });
    r.field("spriteRend", &R::spriteRend);
    r.property<R, Color>("zeroAlpha", [](const R& m) { return toColor(m.zeroAlpha); },
                         [](R& m, Color c) { m.zeroAlpha = toColor32(c); });
    r.field("erSize", &R::erSize);
    r.property<R, std::array<int, 2>>("lastPos", [](const R& m) { return std::array<int, 2>{m.lastPos.x, m.lastPos.y}; });
    r.field("Drawing", &R::Drawing);
    r.property<R, std::string>("Moist", [](const R& m) { return m.Moist ? m.Moist->name : ""; });
    r.field("sound", &R::sound);
    r.field("again", &R::again);
    r.field("effects", &R::effects);
    r.field("frame", &R::frame);
    r.property<R, std::vector<std::string>>("frames", [](const R& m) { return spriteNames(m.frames); });
    r.field("selected", &R::selected);
    r.field("framnum", &R::framnum);
    r.field("img", &R::img);
    r.field("restrtbtn", &R::restrtbtn);
    r.field("finished", &R::finished);
    r.field("drops", &R::drops);
    r.field("clearSound", &R::clearSound);
    r.property<R, long long>("remainingPixels", [](const R& m) { return static_cast<long long>(m.remaining_); });
    r.method("framesbutton", &R::framesbutton);
    r.method("RestartFunctionBtn", &R::RestartFunctionBtn);
    r.method("RestartFunctionality", &R::RestartFunctionality);
    r.method("finishedtruee", &R::finishedtruee);
    r.method("mistftn", &R::mistftn);
    r.method("UpdateTexture", &R::UpdateTexture);
    r.method("CheckAllPixelsClear", &R::CheckAllPixelsClear);
}

void RemoveMoist::awake() { instance = this; }

void RemoveMoist::onDestroy() {
    // Clears the handle only if it still points here, so destroying an older object does not drop
    // a newer one that has taken over.
    if (instance.get() == this) instance = nullptr;
}

void RemoveMoist::start() {
    instance = this;
    Camera::fitMainCameraToArea(scene(), view);
    framnum = 0;
    showPicture(0);
    again = true;
    // remaining_ begins at 0, which CheckAllPixelsClear takes for a clear pane, so the mist has to
    // be counted before update first asks.
    mistftn();
    setActive(img, false);
    // While finished is true, update returns at once, so strokes, sound and the completion test
    // all stand still until finishedtruee sets it to false.
    finished = startInputBlock(*this, "finishedtruee", BlockWhile::CreditZero);
}

void RemoveMoist::finishedtruee() { finished = false; }

void RemoveMoist::mistftn() {
    spriteRend = object().get<SpriteRenderer>();
    if (!spriteRend || !spriteRend->sprite || !spriteRend->sprite->texture) return;
    // source refers to the sprite the renderer holds now, so its pixels, rect and scale are read
    // before that sprite is replaced further down.
    const Sprite& source = *spriteRend->sprite;
    const Texture& picture = *source.texture;
    auto canvas = std::make_unique<PixelCanvas>(picture.width(), picture.height(), Color32{0, 0, 0, 0});
    canvas->texture()->filter = FilterMode::Bilinear;
    canvas->texture()->wrap = TextureWrapMode::Clamp;
    canvas->texture()->mipmaps = false;
    canvas->texture()->name = "mist-working";
    const std::span<const Color32> from = picture.pixels();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            canvas->setPixel(x, y, from[static_cast<std::size_t>(y) * picture.width() + x], PaintMode::Overwrite);
    canvas->upload();
    remaining_ = visiblePixels(*canvas);

    auto sprite = std::make_shared<Sprite>();
    sprite->name = "mist-working";
    sprite->texture = canvas->texture();
    sprite->rect = source.rect;
    // The pivot is the centre whatever the source used, while the source's rect and pixels per
    // unit keep the pane at its size.
    sprite->pivot = {0.5f, 0.5f};
    sprite->pixelsPerUnit = source.pixelsPerUnit;
    spriteRend->sprite = std::move(sprite);
    m_Texture = std::move(canvas);
    // The old strokes belong to the old canvas. A finger still down starts again with a disc, not
    // a line from its earlier place.
    strokes_.clear();
}

// mistftn copies whatever the renderer shows, and after the first call that is the working sprite,
// so Moist has to go back on the renderer first.
void RemoveMoist::freshMist() {
    if (SpriteRenderer* renderer = object().get<SpriteRenderer>(); renderer && Moist) renderer->sprite = Moist;
    mistftn();
}

// An index outside frames leaves the picture unchanged, but the highlights are still set, each one
// on only if its position equals index.
void RemoveMoist::showPicture(int index) {
    if (SpriteRenderer* picture = frame.get(); picture && index >= 0 && index < static_cast<int>(frames.size()))
        picture->sprite = frames[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < selected.size(); ++i) setActive(selected[i], static_cast<int>(i) == index);
}

void RemoveMoist::update() {
    if (finished) return;
    std::vector<int> held;
    CameraView* camera = mainCamera(scene());
    const Collider2D* pane = object().get<Collider2D>();
    if (camera && pane && m_Texture) {
        // The pane's own depth is used to turn screen points back into world points, so they land
        // on the plane of the pane.
        const float depth = camera->worldToScreenPoint(transform().position()).z;
        for (const Touch& touch : input().touches()) {
            if (!pressing(touch)) continue;
            // A finger is noted as held before the pane is tested, so sliding off the glass does
            // not end its stroke. When it comes back, the wipe runs from its last pixel on the
            // pane to the new one.
            held.push_back(touch.fingerId);
            const Vec3 world = camera->screenToWorldPoint({touch.position.x, touch.position.y, depth});
            RaycastHit2D onPane = Physics2D::raycast(scene(), {world.x, world.y}, {0.0f, 0.0f});
            if (onPane.collider.get() != pane) continue;
            hit = onPane;
            wipe(touch.fingerId, onPane.point);
        }
    }
    // Lifted fingers have to leave strokes_ before the sound and Drawing are set from it, or both
    // would stay on for another frame.
    endStrokesNotIn(held);
    if (m_Texture) m_Texture->upload();
    if (sound) sound->object().setActive(!strokes_.empty());
    Drawing = !strokes_.empty();
    CheckAllPixelsClear();
}

void RemoveMoist::UpdateTexture() {
    if (!hit) return;
    wipe(0, hit.point);
    if (m_Texture) m_Texture->upload();
    CheckAllPixelsClear();
}

// Scales the point's place within the collider's bounds to canvas pixels, with row 0 at the
// bottom. On a pane 5.2 units wide and 520 pixels across, a point 1.3 units from the left edge
// gives column 130. The far edge gives 520, one past the last column, which wipeStroke's clipping
// allows for.
PixelPoint RemoveMoist::pixelUnder(Vec2 world) const {
    const Collider2D* pane = object().get<Collider2D>();
    if (!pane || !m_Texture) return {};
    const Bounds box = pane->bounds();
    const Vec3 min = box.min(), size = box.size();
    const float w = static_cast<float>(m_Texture->width()), h = static_cast<float>(m_Texture->height());
    return {static_cast<int>(std::trunc((world.x - min.x) * w / size.x)),
            static_cast<int>(std::trunc((world.y - min.y) * h / size.y))};
}

void RemoveMoist::wipe(int fingerId, Vec2 world) {
    const PixelPoint at = pixelUnder(world);
    auto stroke = std::find_if(strokes_.begin(), strokes_.end(), [&](const Stroke& s) { return s.fingerId == fingerId; });
    const bool firstFrame = stroke == strokes_.end();
    const PixelPoint from = firstFrame ? at : stroke->last;
    const std::int64_t change = wipeStroke(*m_Texture, from, at, erSize, firstFrame, zeroAlpha);
    remaining_ += change;
    if (firstFrame) strokes_.push_back({fingerId, at});
    else stroke->last = at;
    if (fingerId == 0 || strokes_.size() == 1) lastPos = at;

    // Droplets run where the mist came off, a few per frame of wiping.
    if (ParticleSystem* shed = drops.get(); shed && change < 0) {
        shed->transform().setPosition({world.x, world.y, shed->transform().position().z});
        // Sheds one droplet per 400 pixels cleared, kept between 1 and 4: 100 pixels give 1, 1000
        // give 2 and 5000 give 4.
        shed->emit(std::clamp(static_cast<int>(-change / 400), 1, 4));
    }
}

void RemoveMoist::endStrokesNotIn(const std::vector<int>& fingers) {
    std::erase_if(strokes_, [&](const Stroke& s) { return std::find(fingers.begin(), fingers.end(), s.fingerId) == fingers.end(); });
}

// Returns true for as long as the pane is clear, but the reward fires once, because again goes
// false until a restart sets it.
bool RemoveMoist::CheckAllPixelsClear() {
    if (remaining_ > 0) return false;
    if (again) {
        setActive(restrtbtn, false);
        setActive(img, true);
        setActive(effects, true);
        if (AudioSource* chime = clearSound.get()) chime->play();
        invoke("RestartFunctionality", kNextPictureDelay);
        again = false;
    }
    return true;
}

void RemoveMoist::RestartFunctionality() {
    setActive(restrtbtn, true);
    setActive(img, false);
    setActive(effects, false);
    // Wraps after the last picture, so 9 is followed by 0. The logged shape number counts from 1,
    // one above framnum.
    framnum = framnum >= kPictures - 1 ? 0 : framnum + 1;
    logGameEvent(scene(), "gmoistremovl_btn_shape" + std::to_string(framnum + 1));
    showPicture(framnum);
    freshMist();
    logGameEvent(scene(), "clicked_restart_mistremoval");
    again = true;
}

void RemoveMoist::RestartFunctionBtn() {
    setActive(img, false);
    setActive(effects, false);
    showPicture(framnum);
    freshMist();
    logGameEvent(scene(), "clicked_restart_mistremoval");
    again = true;
}

void RemoveMoist::framesbutton(int index) {
    // A bad index is dropped before framnum changes, so framnum stays from 0 to 9.
    if (index < 0 || index >= kPictures) return;
    framnum = index;
    // Fresh mist from the mist picture, not from the pane as wiped so far.
    freshMist();
    logGameEvent(scene(), "gmoistremovl_btn_shape" + std::to_string(index + 1));
    showPicture(index);
}

}  // namespace tb
