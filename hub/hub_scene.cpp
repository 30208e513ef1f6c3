#include "hub/hub_scene.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_build.h"
#include "hub/hub_art.h"
#include "hub/quelora_manager.h"
#include "hub/show_toast.h"
#include "services/services_scene.h"

namespace tb {
namespace {

constexpr int kIconsPerPage = 12;  // 3 columns, 4 rows
constexpr Color kInk{0.24f, 0.22f, 0.42f, 1.0f};
constexpr Color kCard{1.0f, 0.98f, 0.96f, 1.0f};
constexpr Color kAccent{0.45f, 0.42f, 0.9f, 1.0f};
constexpr Color kWarm{0.98f, 0.55f, 0.45f, 1.0f};

// A round button with a white glyph in the middle (the glyph's Image is
// returned through `glyph` when asked for).
Button& roundButton(SceneObject& parent, const std::string& name, const char* glyphAsset, Vec2 anchor, Vec2 position,
                    float size, Color face, Image** glyph = nullptr, const std::string& glyphName = "Glyph") {
    SceneObject& o = parent.addChild(name);
    ui::place(o, anchor, anchor, position, {size, size});
    ui::assetImage(o, hub_art::kCircle, face);
    Button& button = o.add<Button>();
    SceneObject& g = o.addChild(glyphName);
    ui::place(g, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size * 0.62f, size * 0.62f});
    Image& image = ui::assetImage(g, glyphAsset);
    image.raycastTarget = false;
    if (glyph) *glyph = &image;
    return button;
}

// A small "video" badge at the top right of a button, hidden at first.
SceneObject& videoBadge(SceneObject& button, const std::string& name) {
    SceneObject& badge = button.addChild(name);
    ui::place(badge, {1, 1}, {1, 1}, {-6.0f, -6.0f}, {88.0f, 88.0f});
    ui::assetImage(badge, hub_art::kVideo).raycastTarget = false;
    badge.setActive(false);
    return badge;
}

// A dimmed full-screen backdrop with a card in the middle and a title:
// the frame of the menu's dialog panels. Returns the card.
SceneObject& dialog(SceneObject& canvas, const std::string& name, const std::string& title, Vec2 cardSize) {
    SceneObject& panel = ui::fill(canvas, name);
    panel.add<Image>().color = {0.1f, 0.08f, 0.2f, 0.55f};  // blocks the menu underneath
    SceneObject& card = panel.addChild("Card");
    ui::place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, cardSize);
    ui::roundedImage(card, kCard);
    Text& heading = ui::label(card, "Title", title, 64, kInk, TextAnchor::UpperCenter, true);
    ui::place(heading.object(), {0, 1}, {1, 1}, {0.0f, -50.0f}, {-60.0f, 120.0f}).pivot = {0.5f, 1.0f};
    panel.setActive(false);
    return card;
}

std::shared_ptr<AnimatorController> menuIntro() {
    auto clip = std::make_shared<AnimationClip>("MenuIntro");
    clip->addScaleTrack("", {{0.0f, {0.72f, 0.72f, 1.0f}}, {0.45f, {1.04f, 1.04f, 1.0f}}, {0.7f, {1.0f, 1.0f, 1.0f}}},
                        TangentMode::Smooth);
    clip->addRotationTrack("", {{0.0f, {0.0f, 0.0f, -8.0f}}, {0.55f, {0.0f, 0.0f, 1.0f}}, {0.7f, {0.0f, 0.0f, 0.0f}}},
                           TangentMode::Smooth);
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Intro", clip);
    controller->setDefaultState("Intro");
    return controller;
}

void buildMenuPanel(SceneObject& canvas, QueloraManager& hub, std::span<const CatalogueEntry> catalogue) {
    SceneObject& menu = ui::fill(canvas, "MenuPanel");
    ui::assetImage(ui::fill(menu, "Background"), hub_art::kBackground).preserveAspect = false;
    Text& title = ui::label(menu, "Title", "Toybox", 120, Color::white(), TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0, 1}, {1, 1}, {0.0f, -180.0f}, {0.0f, 180.0f});
    hub.MenuPanel = menu;

    // The icon pages: a horizontal strip that snaps to whole pages.
    SceneObject& wheel = menu.addChild("mainscrollwheel");
    ui::place(wheel, {0, 0}, {1, 1}, {0.0f, -20.0f}, {0.0f, -600.0f});
    wheel.add<RectMask2D>();
    ScrollRect& scroll = wheel.add<ScrollRect>();
    scroll.vertical = false;
    scroll.snapToPages = true;
    Animator& intro = wheel.add<Animator>(menuIntro());
    intro.setEnabled(false);
    hub.mainscrollwheel = intro;

    SceneObject& content = wheel.addChild("Content");
    RectTransform& contentRect = ui::place(content, {0, 1}, {0, 1});
    scroll.content = contentRect;
    scroll.viewport = RectTransform::of(wheel);

    const int pageCount = (static_cast<int>(catalogue.size()) + kIconsPerPage - 1) / kIconsPerPage;
    std::vector<SceneObject*> pages;
    for (int p = 0; p < pageCount; ++p) {
        SceneObject& page = content.addChild("Page" + std::to_string(p + 1));
        ui::place(page, {0, 1}, {0, 1});
        auto& grid = page.add<GridLayoutGroup>();
        grid.cellSize = {290.0f, 290.0f};
        grid.spacing = {40.0f, 40.0f};
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 3;
        grid.childAlignment = TextAnchor::UpperCenter;
        grid.padding = {0, 0, 20, 0};
        pages.push_back(&page);
    }
    hub.Rwsymbol.assign(QueloraManager::kGameCount, Handle<SceneObject>{});
    std::vector<const CatalogueEntry*> byPosition(catalogue.size(), nullptr);
    for (const CatalogueEntry& entry : catalogue)
        if (entry.menuPosition >= 0 && entry.menuPosition < static_cast<int>(byPosition.size()))
            byPosition[static_cast<std::size_t>(entry.menuPosition)] = &entry;
    for (std::size_t position = 0; position < byPosition.size(); ++position) {
        const CatalogueEntry* entry = byPosition[position];
        if (!entry) continue;
        SceneObject& icon = pages[position / kIconsPerPage]->addChild("Icon" + std::to_string(entry->number));
        RectTransform::of(icon);
        ui::assetImage(icon, entry->icon);
        icon.add<Button>().onClick.addBinding(hub, "LauchGame", entry->number);
        SceneObject& lock = icon.addChild("Rwsymbol" + std::to_string(entry->number));
        ui::place(lock, {1, 1}, {1, 1}, {-30.0f, -30.0f}, {96.0f, 96.0f});
        ui::assetImage(lock, hub_art::kLock).raycastTarget = false;
        lock.setActive(false);
        if (entry->number >= 1 && entry->number <= QueloraManager::kGameCount)
            hub.Rwsymbol[static_cast<std::size_t>(entry->number - 1)] = lock;
    }

    // Page dots under the strip, the current one highlighted.
    SceneObject& dots = menu.addChild("PageDots");
    ui::place(dots, {0.5f, 0}, {0.5f, 0}, {0.0f, 262.0f}, {static_cast<float>(pageCount) * 44.0f, 30.0f});
    auto& row = dots.add<HorizontalLayoutGroup>();
    row.spacing = 14.0f;
    row.childAlignment = TextAnchor::MiddleCenter;
    std::vector<Handle<Image>> dotImages;
    for (int p = 0; p < pageCount; ++p) {
        SceneObject& dot = dots.addChild("Dot" + std::to_string(p + 1));
        ui::place(dot, {0, 0}, {0, 0}, {}, {30.0f, 30.0f});
        Image& image = ui::assetImage(dot, hub_art::kCircle, {1, 1, 1, p == 0 ? 1.0f : 0.45f});
        image.raycastTarget = false;
        dotImages.emplace_back(image);
    }
    scroll.onPageChanged.push_back([dotImages](int page) {
        for (std::size_t i = 0; i < dotImages.size(); ++i)
            if (Image* dot = dotImages[i].get()) dot->color.a = static_cast<int>(i) == page ? 1.0f : 0.45f;
    });

    Button& random = ui::button(menu, "MenuRandomButton", "Random game", {0.5f, 0}, {0.0f, 140.0f}, {560.0f, 150.0f},
                                kWarm, 56);
    random.onClick.addBinding(hub, "randomfunction");
    hub.randomvideo1 = videoBadge(random.object(), "randomvideo1");
}

void buildControlPanel(SceneObject& canvas, QueloraManager& hub) {
    SceneObject& bar = canvas.addChild("ControlPanel");
    ui::place(bar, {0, 1}, {1, 1}, {0.0f, -110.0f}, {0.0f, 220.0f});
    hub.ControlPanel = bar;

    const Color face{0.2f, 0.18f, 0.35f, 0.72f};
    roundButton(bar, "BackButton", hub_art::kBack, {0, 0.5f}, {110.0f, 0.0f}, 150.0f, face)
        .onClick.addBinding(hub, "BackFunction");

    SceneObject& next = bar.addChild("nextGameButton");
    ui::place(next, {1, 0.5f}, {1, 0.5f}, {-540.0f, 0.0f}, {170.0f, 170.0f});
    Image& nextImage = next.add<Image>();
    nextImage.preserveAspect = true;
    next.add<Button>().onClick.addBinding(hub, "NextGameBtn");
    Text& caption = ui::label(next, "Caption", "Next", 34, Color::white(), TextAnchor::UpperCenter, true);
    ui::place(caption.object(), {0, 0}, {1, 0}, {0.0f, -30.0f}, {40.0f, 50.0f});
    next.setActive(false);
    hub.nextGameButton = nextImage;

    Button& random = roundButton(bar, "RandomButton", hub_art::kRandom, {1, 0.5f}, {-320.0f, 0.0f}, 150.0f, face);
    random.onClick.addBinding(hub, "randomfunctionIngames");
    hub.RandomButton = random.object();
    hub.randomvideo2 = videoBadge(random.object(), "randomvideo2");

    Image* soundGlyph = nullptr;
    Button& sound = roundButton(bar, "SoundButton", hub_art::kSoundOn, {1, 0.5f}, {-110.0f, 0.0f}, 150.0f, face,
                                &soundGlyph, "SoundButtonImage");
    sound.onClick.addBinding(hub, "SoundFunction");
    hub.SoundButton = sound.object();
    hub.SoundSpriteOn = assets().sprite(hub_art::kSoundOn);
    hub.SoundSpriteOff = assets().sprite(hub_art::kSoundOff);
    soundGlyph->spriteAsset.clear();
    soundGlyph->sprite = hub.SoundSpriteOn;
    hub.SoundButtonImage = *soundGlyph;
    bar.setActive(false);
}

void buildStartPanel(SceneObject& canvas, QueloraManager& hub) {
    SceneObject& start = ui::fill(canvas, "StartPanel");
    ui::assetImage(ui::fill(start, "Background"), hub_art::kBackground).preserveAspect = false;
    Text& title = ui::label(start, "Title", "Toybox", 150, Color::white(), TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, 260.0f}, {0.0f, 220.0f});
    Text& line = ui::label(start, "Subtitle", "Fifty little toys to unwind with", 52, Color::white());
    ui::place(line.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, 120.0f}, {-80.0f, 90.0f});
    Button& play = ui::button(start, "PlayButton", "Play", {0.5f, 0.5f}, {0.0f, -160.0f}, {520.0f, 170.0f}, kAccent, 72);
    play.onClick.addBinding(hub, "Startbtn");
    play.onClick.addBinding(hub, "showgames");
    hub.StartPanel = start;
}

void buildDialogs(SceneObject& canvas, QueloraManager& hub) {
    SceneObject& rate = dialog(canvas, "RateUsPanel", "Enjoying Toybox?", {880.0f, 640.0f});
    SceneObject& stars = rate.addChild("Stars");
    ui::place(stars, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, {640.0f, 128.0f});
    SceneObject& empty = ui::fill(stars, "Empty");
    Image& emptyStars = ui::assetImage(empty, hub_art::kStars, {0.85f, 0.84f, 0.9f, 1.0f});
    emptyStars.type = ImageType::Simple;
    Image& fill = ui::assetImage(ui::fill(stars, "FillImage"), hub_art::kStars, {1.0f, 0.78f, 0.25f, 1.0f});
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    hub.FillImage = fill;
    Button& submit = ui::button(rate, "RateUsButton", "Rate", {0.5f, 0}, {0.0f, 110.0f}, {420.0f, 140.0f}, kAccent, 56);
    submit.object().setActive(false);
    hub.RateUsButton = submit.object();
    hub.RateUsPanel = rate.parent();

    SceneObject& activities = dialog(canvas, "ActivitiesPanel", "Activities", {880.0f, 1100.0f});
    hub.ActivitiesPanel = activities.parent();

    SceneObject& quit = dialog(canvas, "QuitPanel", "Leave Toybox?", {880.0f, 620.0f});
    Button& promo = ui::button(quit, "CrossPromoButton", "More toys", {0.5f, 0}, {0.0f, 110.0f}, {420.0f, 140.0f},
                               kWarm, 52);
    promo.object().setActive(false);
    hub.CrossPromoButton = promo.object();
    hub.QuitPanel = quit.parent();
}

}  // namespace

QueloraManager& buildHubScene(Scene& scene, std::span<const CatalogueEntry> catalogue) {
    defineHubArt();
    scene.environment().sky = "default";

    SceneObject& light = scene.createObject("DirectionalLightObj");
    light.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
    light.add<Light>();

    buildServicesObjects(scene);
    scene.createObject("ShowToast").add<ShowToast>();

    QueloraManager& hub = scene.createObject("QueloraManager").add<QueloraManager>();
    hub.DirectionalLightObj = light;
    hub.DefaultSkybox = "default";
    hub.NightSkybox = "night";
    hub.timeRequired = 15.0f;
    hub.firsttoeightunlock = {10, 20, 30, 40};
    hub.GameTemplates.assign(QueloraManager::kGameCount, Template{});
    hub.GameName.assign(QueloraManager::kGameCount + 1, std::string{});
    hub.gameNumbers.assign(catalogue.size(), 0);
    hub.gameicons.assign(catalogue.size(), std::string{});
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.number >= 1 && entry.number <= QueloraManager::kGameCount) {
            hub.GameTemplates[static_cast<std::size_t>(entry.number - 1)] = entry.gameTemplate;
            hub.GameName[static_cast<std::size_t>(entry.number)] = entry.analyticsName;
        }
        if (entry.menuPosition >= 0 && entry.menuPosition < static_cast<int>(catalogue.size())) {
            hub.gameNumbers[static_cast<std::size_t>(entry.menuPosition)] = entry.number;
            hub.gameicons[static_cast<std::size_t>(entry.menuPosition)] = entry.icon;
        }
    }

    SceneObject& canvasObject = scene.createObject("Canvas");
    canvasObject.setLayer(layers::kUI);
    canvasObject.add<Canvas>().sortingOrder = 100;  // over every game's own interface
    buildMenuPanel(canvasObject, hub, catalogue);
    buildControlPanel(canvasObject, hub);
    buildStartPanel(canvasObject, hub);
    buildDialogs(canvasObject, hub);
    return hub;
}

}  // namespace tb
