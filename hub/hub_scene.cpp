/*
 * Builds the hub's whole object tree in code: light, services, managers, one canvas with the menu
 * and its panels, and a second canvas for the splash. buildHubScene() creates the QueloraManager
 * first and fills its tables from the catalogue, then passes it to the panel builders. Each
 * builder stores handles to what it made in the manager's fields and binds its buttons to manager
 * methods by name, so renaming a method means changing the string here too. The menu panel is left
 * active, while the control bar, the start panel, the dialogs and the splash's panel are built
 * hidden.
 */
#include "hub/hub_scene.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "hub/asset_warmer.h"
#include "hub/hub_art.h"
#include "hub/loader.h"
#include "hub/page_swiper.h"
#include "hub/quelora_manager.h"
#include "hub/rotate.h"
#include "hub/show_toast.h"
#include "hub/typewriter_effect.h"
#include "services/services_scene.h"

namespace tb {
namespace {

constexpr int kIconsPerPage = 12;  // 3 columns, 4 rows
constexpr int kHubSortingOrder = 100;     // over every game's own interface
constexpr int kSplashSortingOrder = 110;  // over the hub's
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
    // The glyph takes 62% of the button's size, so a 150 unit button gets a 93 unit glyph and
    // keeps a rim of face around it.
    ui::place(g, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size * 0.62f, size * 0.62f});
    Image& image = ui::assetImage(g, glyphAsset);
    // The glyph covers the middle of the face, so it must let taps through to the button beneath.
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
    // Callers add their content to the returned card but give the hub card.parent(), which is this
    // panel. The panel is what has to be switched on and off: it carries the backdrop, and a card
    // under an inactive panel stays invisible.
    SceneObject& panel = ui::fill(canvas, name);
    panel.add<Image>().color = {0.1f, 0.08f, 0.2f, 0.55f};  // blocks the menu underneath
    SceneObject& card = panel.addChild("Card");
    ui::place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, cardSize);
    ui::roundedImage(card, kCard);
    Text& heading = ui::label(card, "Title", title, 64, kInk, TextAnchor::UpperCenter, true);
    // With the pivot on the top edge, the offset counts from the top of the heading: it begins 50
    // units below the card's top and is 60 units narrower than the card.
    ui::place(heading.object(), {0, 1}, {1, 1}, {0.0f, -50.0f}, {-60.0f, 120.0f}).pivot = {0.5f, 1.0f};
    panel.setActive(false);
    return card;
}

std::shared_ptr<AnimatorController> menuIntro() {
    auto clip = std::make_shared<AnimationClip>("MenuIntro");
    // The scale overshoots to 1.04 at 0.45 s and the tilt swings past level to 1 degree at 0.55 s.
    // Both tracks end at 0.7 s on scale 1 and angle 0, so the wheel comes to rest exactly in its
    // laid-out place.
    clip->addScaleTrack("", {{0.0f, {0.72f, 0.72f, 1.0f}}, {0.45f, {1.04f, 1.04f, 1.0f}}, {0.7f, {1.0f, 1.0f, 1.0f}}},
                        TangentMode::Smooth);
    clip->addRotationTrack("", {{0.0f, {0.0f, 0.0f, -8.0f}}, {0.55f, {0.0f, 0.0f, 1.0f}}, {0.7f, {0.0f, 0.0f, 0.0f}}},
                           TangentMode::Smooth);
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Intro", clip);
    controller->setDefaultState("Intro");
    return controller;
}

// The menu's row of round buttons under the title.
void buildMenuButtons(SceneObject& menu, QueloraManager& hub) {
    struct Entry {
        const char* name;
        const char* glyph;
        const char* handler;
        Color face;
    };
    // Each row makes one button, left to right in this order. The loop below takes its count from
    // the table, so a row added or removed recentres the others, though the total width still has
    // to fit the screen.
    const Entry entries[] = {
        {"RateButton", hub_art::kStar, "Rateus", {0.98f, 0.72f, 0.3f, 1.0f}},
        {"ShareButton", hub_art::kShare, "Share", {0.45f, 0.62f, 0.95f, 1.0f}},
        {"MoreGamesButton", hub_art::kMoreGames, "MoreGames", {0.35f, 0.78f, 0.72f, 1.0f}},
        {"PrivacyButton", hub_art::kPrivacy, "Privacy", {0.4f, 0.38f, 0.7f, 1.0f}},
        {"ActivitiesButton", hub_art::kActivities, "OpenActivities", {0.5f, 0.8f, 0.45f, 1.0f}},
        {"QuitButton", hub_art::kQuit, "QuitGame", kWarm},
    };
    SceneObject& row = menu.addChild("MenuButtons");
    ui::place(row, {0, 1}, {1, 1}, {0.0f, -280.0f}, {0.0f, 130.0f});
    constexpr float kSize = 130.0f, kGap = 42.0f;
    const float count = static_cast<float>(std::size(entries));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // Centres the row on its parent. With six buttons and a step of 130 + 42 = 172, the first
        // sits at -2.5 * 172 = -430 and the last at 430, so the row spans 990 units.
        const float x = (static_cast<float>(i) - (count - 1.0f) * 0.5f) * (kSize + kGap);
        roundButton(row, entries[i].name, entries[i].glyph, {0.5f, 0.5f}, {x, 0.0f}, kSize, entries[i].face)
            .onClick.addBinding(hub, entries[i].handler);
    }
}

void buildMenuPanel(SceneObject& canvas, QueloraManager& hub, std::span<const CatalogueEntry> catalogue) {
    SceneObject& menu = ui::fill(canvas, "MenuPanel");
    // The picture is stretched to the screen's shape, since keeping its proportions could leave
    // bars at the edges.
    ui::assetImage(ui::fill(menu, "Background"), hub_art::kBackground).preserveAspect = false;
    Text& title = ui::label(menu, "Title", "Toybox", 110, Color::white(), TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0, 1}, {1, 1}, {0.0f, -120.0f}, {0.0f, 150.0f});
    hub.MenuPanel = menu;
    buildMenuButtons(menu, hub);

    // The icon pages: a strip of screen-wide pages swiped one at a time,
    // clipped to the band between the buttons and the page markers.
    SceneObject& wheel = menu.addChild("mainscrollwheel");
    // The anchors span the whole menu, so the size is what is taken off its height. Half of 765
    // shifted by 17.5 leaves 365 units free above and 400 below: the button row ends 345 units
    // from the top, and the page markers reach 375 from the bottom.
    ui::place(wheel, {0, 0}, {1, 1}, {0.0f, 17.5f}, {0.0f, -765.0f});
    wheel.add<RectMask2D>();
    Animator& intro = wheel.add<Animator>(menuIntro());
    // Switched off so that the intro does not play while the scene is being built. The hub gets
    // the Animator itself and can enable it when the menu should swing in.
    intro.setEnabled(false);
    hub.mainscrollwheel = intro;

    // The strip is a child of the masked wheel and not the masked object itself, so the clipping
    // band stays still while the pages move through it.
    SceneObject& content = wheel.addChild("Content");
    ui::place(content, {0, 0}, {1, 1});
    PageSwiper& swiper = content.add<PageSwiper>();
    AudioSource& swipeSound = content.add<AudioSource>();
    swiper.swipesource = swipeSound;
    swiper.swipeclip = assets().sound("whoosh");

    // Division rounded up, so a part-filled last page still counts: 50 games give 61 / 12 = 5
    // pages, 48 give 59 / 12 = 4, and an empty catalogue gives 0.
    const int pageCount = (static_cast<int>(catalogue.size()) + kIconsPerPage - 1) / kIconsPerPage;
    // The swiper is told of at least one page even when the catalogue is empty and no page gets
    // built.
    swiper.totalPages = std::max(pageCount, 1);
    std::vector<SceneObject*> pages;
    for (int p = 0; p < pageCount; ++p) {
        SceneObject& page = content.addChild("Page" + std::to_string(p + 1));
        const float left = static_cast<float>(p);
        // Anchors beyond 1 lay the pages side by side in units of the strip's own width: the third
        // page runs from 2 to 3 widths. They follow any screen width without being placed again.
        ui::place(page, {left, 0}, {left + 1.0f, 1});
        page.add<Image>().color = Color::clear();  // catches swipes that start between icons
        auto& grid = page.add<GridLayoutGroup>();
        // Three columns take 3 * 260 + 2 * 40 = 860 units across and four rows take 4 * 260 + 3 *
        // 30 = 1130 down. A change to the cells, the gaps or the column count has to agree with
        // kIconsPerPage.
        grid.cellSize = {260.0f, 260.0f};
        grid.spacing = {40.0f, 30.0f};
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 3;
        grid.childAlignment = TextAnchor::MiddleCenter;  // tall screens share the spare height above and below
        grid.padding = {0, 0, 10, 0};
        pages.push_back(&page);
    }
    // Sized by the number of games and not by the catalogue, so a game's number minus one is a
    // valid index even if that game has no icon. Such slots keep an empty handle.
    hub.Rwsymbol.assign(QueloraManager::kGameCount, Handle<SceneObject>{});
    // Sorts the entries into menu order, because the catalogue may list them in another one and
    // the icons are added to the pages in sequence. A position out of range is dropped, a repeated
    // one goes to the later entry, and an unclaimed slot stays null and is passed over.
    std::vector<const CatalogueEntry*> byPosition(catalogue.size(), nullptr);
    for (const CatalogueEntry& entry : catalogue)
        if (entry.menuPosition >= 0 && entry.menuPosition < static_cast<int>(byPosition.size()))
            byPosition[static_cast<std::size_t>(entry.menuPosition)] = &entry;
    for (std::size_t position = 0; position < byPosition.size(); ++position) {
        const CatalogueEntry* entry = byPosition[position];
        if (!entry) continue;
        // Positions 0 to 11 go to the first page, 12 to 23 to the second. The index cannot run
        // past pages, since byPosition is as long as the catalogue from which pageCount was
        // rounded up.
        SceneObject& icon = pages[position / kIconsPerPage]->addChild("Icon" + std::to_string(entry->number));
        RectTransform::of(icon);
        ui::assetImage(icon, entry->icon);
        // The binding carries the game's number, not its menu position, so moving an icon to
        // another place does not change what it launches.
        icon.add<Button>().onClick.addBinding(hub, "LauchGame", entry->number);
        SceneObject& lock = icon.addChild("Rwsymbol" + std::to_string(entry->number));
        ui::place(lock, {1, 1}, {1, 1}, {-28.0f, -28.0f}, {88.0f, 88.0f});
        ui::assetImage(lock, hub_art::kLock).raycastTarget = false;
        lock.setActive(false);
        // Game 1 has its lock in slot 0. An entry with a number outside the range still gets its
        // icon and hidden lock, but the hub holds no handle to that lock.
        if (entry->number >= 1 && entry->number <= QueloraManager::kGameCount)
            hub.Rwsymbol[static_cast<std::size_t>(entry->number - 1)] = lock;
    }

    // Page markers under the strip: a dim dot per page with a bright one on
    // top that only the current page shows.
    SceneObject& dots = menu.addChild("PageDots");
    // Allows 44 units per page, a 30 unit dot and a 14 unit gap. Five pages get 220, a little more
    // than the 206 that five dots and four gaps fill.
    ui::place(dots, {0.5f, 0}, {0.5f, 0}, {0.0f, 360.0f}, {static_cast<float>(pageCount) * 44.0f, 30.0f});
    auto& row = dots.add<HorizontalLayoutGroup>();
    row.spacing = 14.0f;
    row.childAlignment = TextAnchor::MiddleCenter;
    for (int p = 0; p < pageCount; ++p) {
        SceneObject& dot = dots.addChild("Dot" + std::to_string(p + 1));
        ui::place(dot, {0, 0}, {0, 0}, {}, {30.0f, 30.0f});
        ui::assetImage(dot, hub_art::kCircle, {1, 1, 1, 0.45f}).raycastTarget = false;
        SceneObject& current = ui::fill(dot, "Current");
        ui::assetImage(current, hub_art::kCircle).raycastTarget = false;
        current.setActive(p == 0);
        // Added in page order, so index p in scrollbartik is the bright dot of page p. It starts
        // out matching the first page, the only one whose dot is lit.
        swiper.scrollbartik.emplace_back(current);
    }

    // Its lower edge stays clear of the banner, which takes up to about 136
    // canvas units at the bottom of a portrait screen.
    Button& random = ui::button(menu, "MenuRandomButton", "Random game", {0.5f, 0}, {0.0f, 248.0f}, {560.0f, 130.0f},
                                kWarm, 56);
    random.onClick.addBinding(hub, "randomfunction");
    hub.randomvideo1 = videoBadge(random.object(), "randomvideo1");
}

void buildControlPanel(SceneObject& canvas, QueloraManager& hub) {
    SceneObject& bar = canvas.addChild("ControlPanel");
    // A bar 220 units tall with its centre 110 below the top edge, so it sits flush with the top
    // of the screen at full width.
    ui::place(bar, {0, 1}, {1, 1}, {0.0f, -110.0f}, {0.0f, 220.0f});
    hub.ControlPanel = bar;

    const Color face{0.2f, 0.18f, 0.35f, 0.72f};
    roundButton(bar, "BackButton", hub_art::kBack, {0, 0.5f}, {110.0f, 0.0f}, 150.0f, face)
        .onClick.addBinding(hub, "BackFunction");

    SceneObject& next = bar.addChild("nextGameButton");
    // Measured from the right edge, this button covers 455 to 625, the random button 245 to 395
    // and the sound button 35 to 185. That leaves 60 units between neighbours, so resizing one
    // means moving the others.
    ui::place(next, {1, 0.5f}, {1, 0.5f}, {-540.0f, 0.0f}, {170.0f, 170.0f});
    Image& nextImage = next.add<Image>();
    nextImage.preserveAspect = true;
    next.add<Button>().onClick.addBinding(hub, "NextGameBtn");
    // The caption sits on a dark pill of its own, readable over any game.
    SceneObject& pill = next.addChild("CaptionPlate");
    ui::place(pill, {0.5f, 0}, {0.5f, 0}, {0.0f, -28.0f}, {150.0f, 52.0f});
    ui::roundedImage(pill, face).raycastTarget = false;
    Text& caption = ui::label(next, "Caption", "Next", 34, Color::white(), TextAnchor::MiddleCenter, true);
    ui::place(caption.object(), {0.5f, 0}, {0.5f, 0}, {0.0f, -28.0f}, {150.0f, 52.0f});
    // The pill and the caption are children of the button, so they appear and vanish with it.
    next.setActive(false);
    hub.nextGameButton = nextImage;

    Button& random = roundButton(bar, "RandomButton", hub_art::kRandom, {1, 0.5f}, {-320.0f, 0.0f}, 150.0f, face);
    random.onClick.addBinding(hub, "randomfunctionIngames");
    hub.RandomButton = random.object();
    hub.randomvideo2 = videoBadge(random.object(), "randomvideo2");

    // Filled in by roundButton, which writes through the pointer whenever it is given one. The
    // lines below dereference it without a check, so the call must keep passing &soundGlyph.
    Image* soundGlyph = nullptr;
    Button& sound = roundButton(bar, "SoundButton", hub_art::kSoundOn, {1, 0.5f}, {-110.0f, 0.0f}, 150.0f, face,
                                &soundGlyph, "SoundButtonImage");
    sound.onClick.addBinding(hub, "SoundFunction");
    hub.SoundButton = sound.object();
    hub.SoundSpriteOn = assets().sprite(hub_art::kSoundOn);
    hub.SoundSpriteOff = assets().sprite(hub_art::kSoundOff);
    // roundButton set the glyph up by asset name. The name is cleared so that the image relies on
    // the sprite assigned directly, the same one the hub holds as SoundSpriteOn beside its
    // counterpart for sound off.
    soundGlyph->spriteAsset.clear();
    soundGlyph->sprite = hub.SoundSpriteOn;
    hub.SoundButtonImage = *soundGlyph;
    bar.setActive(false);
}

// Two small stars beside the flower spin about their vertical axes, so each
// narrows to an edge and opens again: a twinkle.
void addTwinkles(SceneObject& start) {
    struct Twinkle {
        const char* name;
        Vec2 position;
        float size;
        float startAngle;  // so the two do not blink together
    };
    constexpr Twinkle kTwinkles[] = {{"TwinkleLeft", {-210.0f, 660.0f}, 90.0f, 0.0f},
                                     {"TwinkleRight", {200.0f, 440.0f}, 64.0f, 70.0f}};
    for (const Twinkle& t : kTwinkles) {
        SceneObject& star = start.addChild(t.name);
        ui::place(star, {0.5f, 0.5f}, {0.5f, 0.5f}, t.position, {t.size, t.size});
        Image& image = ui::assetImage(star, hub_art::kStar);
        image.color = {1.0f, 0.93f, 0.6f, 0.95f};
        image.raycastTarget = false;
        // At 0 degrees the left star faces the viewer at full width, while the right one starts at
        // 70 degrees and shows about a third of its own, cos 70 being 0.34.
        star.transform().setEulerAngles({0.0f, t.startAngle, 0.0f});
        star.add<Rotate>();
    }
}

// Hidden until the splash gives way to it; its tagline types itself once
// it shows, under a slowly turning flower. The flower turns in the screen's
// plane so the flat picture never goes edge-on.
void buildStartPanel(SceneObject& canvas, QueloraManager& hub) {
    SceneObject& start = ui::fill(canvas, "StartPanel");
    ui::assetImage(ui::fill(start, "Background"), hub_art::kBackground).preserveAspect = false;
    SceneObject& flower = start.addChild("Flower");
    ui::place(flower, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 560.0f}, {300.0f, 300.0f});
    ui::assetImage(flower, hub_art::kFlower).raycastTarget = false;
    // A relative turn of 360 degrees ends in the pose it began with, so the endless loop has no
    // visible seam, and linear easing keeps it from slowing at each join. Twelve seconds a turn is
    // 30 degrees a second.
    tweenRotateLocalEuler(flower.transform(), {0.0f, 0.0f, -360.0f}, 12.0f).relative().ease(Ease::Linear).loops(-1);
    addTwinkles(start);
    Text& title = ui::label(start, "Title", "Toybox", 150, Color::white(), TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, 260.0f}, {0.0f, 220.0f});
    // One string feeds both the label and the typewriter, so the text that is typed out cannot
    // drift from the text the label was built with.
    const std::string tagline = "Fifty little toys to unwind with";
    Text& line = ui::label(start, "Subtitle", tagline, 52, Color::white());
    ui::place(line.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, 120.0f}, {-80.0f, 90.0f});
    TypewriterEffect& typing = line.object().add<TypewriterEffect>();
    typing.uiText = line;
    typing.fullText = tagline;
    Button& play = ui::button(start, "PlayButton", "Play", {0.5f, 0.5f}, {0.0f, -160.0f}, {520.0f, 170.0f}, kAccent, 72);
    play.onClick.addBinding(hub, "Startbtn");
    Text& policy = ui::label(start, "PrivacyLink", "Privacy policy", 40, {1, 1, 1, 0.85f});
    ui::place(policy.object(), {0.5f, 0}, {0.5f, 0}, {0.0f, 120.0f}, {420.0f, 90.0f});
    policy.object().add<Button>().onClick.addBinding(hub, "Readpolicy");
    hub.StartPanel = start;
    start.setActive(false);
}

Text& cardText(SceneObject& card, const std::string& name, const std::string& text, float y, Vec2 size, int fontSize,
               Color color = kInk) {
    Text& label = ui::label(card, name, text, fontSize, color);
    // Anchored to the card's centre, so y counts up from the middle: in a card 720 tall, 120 lies
    // above the centre and 240 below the top edge.
    ui::place(label.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, size);
    return label;
}

void buildRateUsPanel(SceneObject& canvas, QueloraManager& hub) {
    SceneObject& rate = dialog(canvas, "RateUsPanel", "Enjoying Toybox?", {880.0f, 720.0f});
    cardText(rate, "Question", "Tap a star to tell us how you like it", 120.0f, {760.0f, 80.0f}, 44,
             {0.45f, 0.43f, 0.6f, 1.0f});
    SceneObject& stars = rate.addChild("Stars");
    ui::place(stars, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -20.0f}, {640.0f, 128.0f});
    ui::assetImage(ui::fill(stars, "Empty"), hub_art::kStars, {0.85f, 0.84f, 0.9f, 1.0f}).raycastTarget = false;
    // The same five-star picture lies over the grey one in gold, and only its left part is drawn.
    // A fillAmount of 0 shows no gold and 0.6 shows three stars, so the two must keep the same
    // rectangle to line up.
    Image& fill = ui::assetImage(ui::fill(stars, "FillImage"), hub_art::kStars, {1.0f, 0.78f, 0.25f, 1.0f});
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = fill_origin::kLeft;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    hub.FillImage = fill;
    // One invisible button over each star of the picture.
    for (int star = 1; star <= 5; ++star) {
        SceneObject& button = stars.addChild("Star" + std::to_string(star));
        // Each button takes a fifth of the width: star 1 covers 0 to 0.2 and star 5 covers 0.8 to
        // 1. On a picture of 640 by 128 that is a square of 128 per star.
        const float left = static_cast<float>(star - 1) / 5.0f;
        ui::place(button, {left, 0}, {left + 0.2f, 1});
        button.add<Image>().color = Color::clear();
        // All five buttons share one handler and differ only in the argument, 1 to 5 from the
        // left.
        button.add<Button>().onClick.addBinding(hub, "rateusNumberOfRatedStars", star);
    }
    ui::button(rate, "LaterButton", "Later", {0.5f, 0}, {-200.0f, 110.0f}, {340.0f, 130.0f}, {0.72f, 0.7f, 0.82f, 1.0f},
               50)
        .onClick.addBinding(hub, "later");
    Button& submit = ui::button(rate, "RateUsButton", "Rate", {0.5f, 0}, {200.0f, 110.0f}, {340.0f, 130.0f}, kAccent, 52);
    submit.onClick.addBinding(hub, "rateus");
    // Only "Later" is on offer when the panel is built; the hub keeps a handle to this button so
    // that it can be shown.
    submit.object().setActive(false);
    hub.RateUsButton = submit.object();
    hub.RateUsPanel = rate.parent();
}

void buildActivitiesPanel(SceneObject& canvas, QueloraManager& hub) {
    SceneObject& card = dialog(canvas, "ActivitiesPanel", "Little calm moments", {900.0f, 1280.0f});
    const char* tips[] = {
        "Breathe in for four counts, hold for four, breathe out for four.",
        "Pop a row of bubbles slowly, one at a time, and listen to each.",
        "Draw something you can see from where you are sitting.",
        "Roll your shoulders and stretch your fingers wide.",
        "Watch the slime settle and count ten slow breaths.",
        "Put the phone down for a minute and look out of a window.",
    };
    // Read with the same index as tips and with no bounds check, so a tip added above needs a
    // colour here as well.
    const Color dots[] = {{0.98f, 0.55f, 0.45f, 1}, {0.45f, 0.62f, 0.95f, 1}, {0.35f, 0.78f, 0.72f, 1},
                          {0.98f, 0.72f, 0.3f, 1},  {0.55f, 0.52f, 0.82f, 1}, {0.5f, 0.8f, 0.45f, 1}};
    for (std::size_t i = 0; i < std::size(tips); ++i) {
        // Steps down 150 units a tip, from 360 to -390 for the sixth. That tip's box ends at -460
        // and the close button begins at -475, so a seventh would need a taller card or smaller
        // steps.
        const float y = 360.0f - static_cast<float>(i) * 150.0f;
        SceneObject& dot = card.addChild("Bullet" + std::to_string(i + 1));
        ui::place(dot, {0.5f, 0.5f}, {0.5f, 0.5f}, {-360.0f, y}, {36.0f, 36.0f});
        ui::assetImage(dot, hub_art::kCircle, dots[i]).raycastTarget = false;
        Text& tip = ui::label(card, "Tip" + std::to_string(i + 1), tips[i], 42, kInk, TextAnchor::MiddleLeft);
        ui::place(tip.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, y}, {700.0f, 140.0f});
    }
    ui::button(card, "CloseButton", "Close", {0.5f, 0}, {0.0f, 100.0f}, {380.0f, 130.0f}, kAccent, 52)
        .onClick.addBinding(hub, "CloseActivities");
    hub.ActivitiesPanel = card.parent();
}

void buildQuitPanel(SceneObject& canvas, QueloraManager& hub) {
    SceneObject& quit = dialog(canvas, "QuitPanel", "Leave Toybox?", {880.0f, 720.0f});
    cardText(quit, "Question", "Do you want to stop playing?", 110.0f, {760.0f, 90.0f}, 44, {0.45f, 0.43f, 0.6f, 1.0f});
    ui::button(quit, "NoButton", "Stay", {0.5f, 0}, {-190.0f, 110.0f}, {330.0f, 130.0f}, kAccent, 52)
        .onClick.addBinding(hub, "QUITno");
    ui::button(quit, "YesButton", "Quit", {0.5f, 0}, {190.0f, 110.0f}, {330.0f, 130.0f}, {0.72f, 0.7f, 0.82f, 1.0f}, 52)
        .onClick.addBinding(hub, "QUITyes");
    // On the card between the question and the answers, offered when the
    // back key asks; the menu's quit button hides it.
    Button& promo = ui::button(*quit.parent(), "CrossPromoButton", "Try our colouring app", {0.5f, 0.5f},
                               {0.0f, -30.0f}, {600.0f, 120.0f}, kWarm, 46);
    // The button hangs on the panel and not on the card. Both have the same centre, so its offset
    // of -30 means the same as it would inside the card, but it would not follow if the card were
    // moved.
    promo.onClick.addBinding(hub, "CrossPromoLink");
    hub.CrossPromoButton = promo.object();
    hub.QuitPanel = quit.parent();
}

// The splash, over the hub's canvas from the first frame: the app's name
// and a turning ring while the consent flow runs.
void buildSplash(Scene& scene) {
    SceneObject& splash = scene.createObject("loader");
    splash.setLayer(layers::kUI);
    splash.add<Canvas>().sortingOrder = kSplashSortingOrder;
    // The loader sits on the outer object, which stays active, and not on the panel that starts
    // hidden, where it would not get to run. AssetWarmer also takes this object's active state as
    // the sign that the splash is showing.
    loader& controller = splash.add<loader>();

    SceneObject& panel = ui::fill(splash, "loadingpanel");
    ui::assetImage(ui::fill(panel, "Background"), hub_art::kBackground).preserveAspect = false;
    Text& title = ui::label(panel, "Title", "Toybox", 150, Color::white(), TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, 200.0f}, {0.0f, 220.0f});
    SceneObject& spinner = panel.addChild("Spinner");
    ui::place(spinner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -120.0f}, {150.0f, 150.0f});
    ui::assetImage(spinner, hub_art::kSpinner).raycastTarget = false;
    // Ignoring the time scale keeps the ring turning even if game time is slowed or stopped. A
    // turn takes 1.4 s, about 257 degrees a second.
    tweenRotateLocalEuler(spinner.transform(), {0.0f, 0.0f, -360.0f}, 1.4f)
        .relative()
        .ease(Ease::Linear)
        .loops(-1)
        .ignoreTimeScale();
    Text& caption = ui::label(panel, "Caption", "Getting your toys ready", 48, {1, 1, 1, 0.9f});
    ui::place(caption.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, -290.0f}, {-80.0f, 80.0f});
    panel.setActive(false);  // the loader shows it when it first runs
    controller.loadingpanel = panel;
}

}  // namespace

QueloraManager& buildHubScene(Scene& scene, std::span<const CatalogueEntry> catalogue) {
    // Comes before any building, because the panels refer to these pictures by name and the
    // control bar looks up its two sound sprites while it is being built.
    defineHubArt();
    scene.environment().sky = "default";

    SceneObject& light = scene.createObject("DirectionalLightObj");
    light.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
    light.add<Light>();

    buildServicesObjects(scene);
    scene.createObject("ShowToast").add<ShowToast>();
    scene.createObject("AssetWarmer").add<AssetWarmer>();

    // Made before the canvas, since the panel builders need it both to store their handles in and
    // as the target of their button bindings.
    QueloraManager& hub = scene.createObject("QueloraManager").add<QueloraManager>();
    hub.DirectionalLightObj = light;
    hub.DefaultSkybox = "default";
    hub.NightSkybox = "night";
    hub.timeRequired = 15.0f;
    hub.firsttoeightunlock = {10, 20, 30, 40};
    // Two ways of indexing meet here. Templates go by number minus one and names by the number
    // itself, hence the extra slot, while gameNumbers and gameicons go by menu position. Game 7 at
    // position 12 fills GameTemplates[6], GameName[7], gameNumbers[12] and gameicons[12].
    hub.GameTemplates.assign(QueloraManager::kGameCount, Template{});
    hub.GameName.assign(QueloraManager::kGameCount + 1, std::string{});
    hub.gameNumbers.assign(catalogue.size(), 0);
    hub.gameicons.assign(catalogue.size(), std::string{});
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.number >= 1 && entry.number <= QueloraManager::kGameCount) {
            hub.GameTemplates[static_cast<std::size_t>(entry.number - 1)] = entry.gameTemplate;
            hub.GameName[static_cast<std::size_t>(entry.number)] = entry.analyticsName;
        }
        // Checked apart from the number, so an entry that fails one test can still fill the tables
        // of the other. Slots that no entry fills keep 0 or an empty string.
        if (entry.menuPosition >= 0 && entry.menuPosition < static_cast<int>(catalogue.size())) {
            hub.gameNumbers[static_cast<std::size_t>(entry.menuPosition)] = entry.number;
            hub.gameicons[static_cast<std::size_t>(entry.menuPosition)] = entry.icon;
        }
    }

    SceneObject& canvasObject = scene.createObject("Canvas");
    canvasObject.setLayer(layers::kUI);
    canvasObject.add<Canvas>().sortingOrder = kHubSortingOrder;
    buildMenuPanel(canvasObject, hub, catalogue);
    buildControlPanel(canvasObject, hub);
    buildStartPanel(canvasObject, hub);
    buildRateUsPanel(canvasObject, hub);
    buildActivitiesPanel(canvasObject, hub);
    buildQuitPanel(canvasObject, hub);
    // Needs no hub, as the splash has its own canvas, whose sorting order of 110 puts it over the
    // hub's 100.
    buildSplash(scene);
    // The scene's object owns the component, so the reference is good only while that object
    // exists.
    return hub;
}

}  // namespace tb
