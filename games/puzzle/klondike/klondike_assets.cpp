#include "games/puzzle/klondike/klondike_assets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

// One card in the atlas, in pixels; 200 pixels make a world unit.
constexpr int kCardWidth = 200;
// At 200 pixels a unit this makes 280 / 200 = 1.4 units, the height in kKlondikeCardSize; the two
// have to change together.
constexpr int kCardHeight = 280;
constexpr float kCardPixelsPerUnit = 200.0f;
constexpr int kAtlasColumns = 14;  // the 13 values, then the back
constexpr int kAtlasRows = 4;      // one suit a row
constexpr float kCornerRadius = 18.0f;

// The felt is soft, so a coarse picture scaled up on the table looks the
// same as a sharp one and costs a quarter as much to paint.
constexpr float kFeltPixelsPerUnit = 32.0f;
constexpr int kFeltWidth = 256;   // 8 units
constexpr int kFeltHeight = 640;  // 20 units: taller than the tallest phone shows
constexpr float kFeltCloudUnits = 1.4f;  // the size of the felt's light and dark patches

constexpr Color kRed{0.84f, 0.09f, 0.16f, 1.0f};
constexpr Color kBlack{0.11f, 0.12f, 0.17f, 1.0f};
constexpr Color kGold{0.93f, 0.74f, 0.30f, 1.0f};
constexpr Color kBackBlue{0.14f, 0.27f, 0.62f, 1.0f};
constexpr Color kBackNavy{0.07f, 0.13f, 0.36f, 1.0f};

// The index of a suit is its atlas row, both when painting and when naming sprites: Hearts is row
// 1, so its cells start at pixel y = 280.
constexpr std::array<CardType, 4> kSuits{CardType::Spades, CardType::Hearts, CardType::Diamonds, CardType::Clubs};

std::string_view suitName(CardType type) {
    switch (type) {
        case CardType::Spades: return "spades";
        case CardType::Hearts: return "hearts";
        case CardType::Diamonds: return "diamonds";
        case CardType::Clubs: return "clubs";
        case CardType::None: break;
    }
    return "none";
}

std::string rankText(int value) {
    switch (value) {
        case 1: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(value);
    }
}

Color suitColor(CardType type) { return colorOf(type) == CardColor::Red ? kRed : kBlack; }

// Scales before it shifts, so the offset is not scaled. A negative factor mirrors the outline.
Outline scaled(const Outline& outline, Vec2 scale, Vec2 offset) {
    Outline out;
    out.reserve(outline.size());
    for (Vec2 p : outline) out.push_back({p.x * scale.x + offset.x, p.y * scale.y + offset.y});
    return out;
}

// A flared stem under a spade or a club, in the pip's unit square.
Outline stemOutline() { return {{-0.24f, -0.5f}, {0.24f, -0.5f}, {0.05f, -0.12f}, {-0.05f, -0.12f}}; }

// A suit symbol filling a square of `size` pixels centred on `centre`.
void paintPip(Texture& target, CardType type, Vec2 centre, float size, Color color) {
    const Rect area = Rect::fromCenterSize(centre, {size, size});
    // The painter centres an outline's own bounds, so every part of a
    // composed pip is painted into its own sub-square.
    auto part = [&](const Outline& shape, Vec2 middle, float side) {
        // The middle and the side are fractions of the pip's size: for a 50 pixel pip, the stem's
        // 0.42 gives a 21 pixel square whose centre lies 16.5 pixels below the pip's.
        paintOutline(target, shape, Rect::fromCenterSize(centre + middle * size, {side * size, side * size}), color);
    };
    switch (type) {
        case CardType::Hearts: paintOutline(target, heartOutline(), area, color); break;
        case CardType::Diamonds: {
            const Outline rhombus{{0.0f, -0.5f}, {0.36f, 0.0f}, {0.0f, 0.5f}, {-0.36f, 0.0f}};
            paintOutline(target, rhombus, area, color);
            break;
        }
        case CardType::Spades:
            // A spade is a heart turned upside down by the -1 in y, made smaller and raised to
            // leave room for the stem.
            part(scaled(heartOutline(), {1.0f, -1.0f}, {}), {0.0f, 0.08f}, 0.84f);
            part(stemOutline(), {0.0f, -0.33f}, 0.42f);
            break;
        case CardType::Clubs: {
            const float r = size * 0.215f;
            paintCircle(target, centre + Vec2{0.0f, 0.22f} * size, r, color);
            paintCircle(target, centre + Vec2{-0.235f, -0.08f} * size, r, color);
            paintCircle(target, centre + Vec2{0.235f, -0.08f} * size, r, color);
            // The two lower lobes are 0.47 apart while their radii add up to 0.43, so they do not
            // meet; this smaller circle closes the gap between the three.
            paintCircle(target, centre + Vec2{0.0f, 0.02f} * size, r * 0.6f, color);
            part(stemOutline(), {0.0f, -0.33f}, 0.42f);
            break;
        }
        case CardType::None: break;
    }
}

// Text centred on `centre` (pixels), shrunk to fit `maxWidth`.
void paintText(Texture& target, const std::string& text, Vec2 centre, float pixelSize, float maxWidth, Color color) {
    Font& font = Font::get(FontStyle::Bold);
    Vec2 size = font.measure(text, pixelSize);
    if (size.x > maxWidth && size.x > 0.0f) {
        // Text 100 pixels wide with a limit of 78 goes from size 62 to 48.4. It is measured again
        // because the centring below needs the width at the new size.
        pixelSize *= maxWidth / size.x;
        size = font.measure(text, pixelSize);
    }
    const float ascent = font.ascent(pixelSize);
    const float descent = font.descent(pixelSize);
    // The descent counts as negative below the baseline. With an ascent of 48 and a descent of -12
    // the baseline lies 18 below the centre, and the text reaches 30 pixels to either side of it.
    const Vec2 baseline{centre.x - size.x * 0.5f, centre.y - (ascent + descent) * 0.5f};
    font.drawText(target, text, baseline, pixelSize, toColor32(color));
}

// The white card with a soft grey rim, filling a card-sized picture.
Texture blankCard() {
    Texture card(kCardWidth, kCardHeight);
    const Rect outer{1.0f, 1.0f, kCardWidth - 2.0f, kCardHeight - 2.0f};
    paintRoundedRect(card, outer, kCornerRadius, Color{0.58f, 0.60f, 0.64f, 1.0f});
    const Rect face{outer.x + 3.0f, outer.y + 3.0f, outer.width - 6.0f, outer.height - 6.0f};
    paintRoundedRect(card, face, kCornerRadius - 3.0f,
                     Fill::linear(Color{0.95f, 0.95f, 0.92f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f}));
    return card;
}

// Copies a card-sized picture into the cell whose bottom left is `origin`.
void copyCell(Texture& atlas, Vec2 origin, const Texture& card) {
    atlas.setPixels({static_cast<int>(origin.x), static_cast<int>(origin.y), kCardWidth, kCardHeight}, card.pixels());
}

// Where a court card's portrait goes, in the card's own pixels.
constexpr Rect kPortraitFrame{22.0f, 20.0f, kCardWidth - 44.0f, kCardHeight - 104.0f};

// A blank court card: the gold frame of its portrait on a wash of its ink.
Texture courtCard(const Texture& blank, Color ink) {
    Texture card(kCardWidth, kCardHeight);
    copyCell(card, {}, blank);
    paintRoundedRect(card, kPortraitFrame, 12.0f, kGold);
    const Rect inner{kPortraitFrame.x + 5.0f, kPortraitFrame.y + 5.0f, kPortraitFrame.width - 10.0f,
                     kPortraitFrame.height - 10.0f};
    paintRoundedRect(card, inner, 9.0f, Fill::linear(lerp(ink, Color::white(), 0.86f), lerp(ink, Color::white(), 0.72f)));
    return card;
}

// The blank cards every face starts from, painted once and copied into
// each cell of the atlas: filling the rounded shapes is what costs.
struct Blanks {
    Texture plain = blankCard();
    Texture redCourt = courtCard(plain, kRed);
    Texture blackCourt = courtCard(plain, kBlack);
};

// A face: the rank large at the top left and the suit at the top right, so
// both read in the strip a fanned card shows; the suit large in the middle,
// or for a court card a framed portrait of its letter.
void paintFace(Texture& atlas, const Blanks& blanks, Vec2 origin, CardType type, int value) {
    const Color ink = suitColor(type);
    const bool court = value >= 11;
    const bool red = colorOf(type) == CardColor::Red;
    copyCell(atlas, origin, court ? (red ? blanks.redCourt : blanks.blackCourt) : blanks.plain);
    const float w = kCardWidth;
    const float h = kCardHeight;
    paintText(atlas, rankText(value), origin + Vec2{46.0f, h - 40.0f}, 62.0f, 78.0f, ink);
    paintPip(atlas, type, origin + Vec2{w - 42.0f, h - 40.0f}, 50.0f, ink);

    if (court) {
        const Vec2 middle = origin + Vec2{kPortraitFrame.x + kPortraitFrame.width * 0.5f,
                                          kPortraitFrame.y + kPortraitFrame.height * 0.5f};
        const Outline emblem = value == 13 ? crownOutline() : value == 12 ? flowerOutline(5) : starOutline(5, 0.45f);
        paintOutline(atlas, emblem, Rect::fromCenterSize(middle + Vec2{0.0f, 50.0f}, {46.0f, 46.0f}), kGold);
        paintText(atlas, rankText(value), middle + Vec2{0.0f, -2.0f}, 84.0f, 120.0f, ink);
        paintPip(atlas, type, middle + Vec2{0.0f, -54.0f}, 34.0f, ink);
        return;
    }
    const float size = value == 1 ? 118.0f : 96.0f;
    paintPip(atlas, type, origin + Vec2{w * 0.5f, (h - 84.0f) * 0.5f + 6.0f}, size, ink);
}

// The back: a blue field with a lattice of fine light lines inside a white
// frame, and a gold medallion in the middle.
void paintBack(Texture& atlas, const Blanks& blanks, Vec2 origin) {
    copyCell(atlas, origin, blanks.plain);
    const Rect field{origin.x + 12.0f, origin.y + 12.0f, kCardWidth - 24.0f, kCardHeight - 24.0f};
    paintRoundedRect(atlas, field, 11.0f, Fill::radial(kBackBlue, kBackNavy));
    constexpr float kSpacing = 20.0f;
    for (int y = static_cast<int>(field.y) + 4; y < static_cast<int>(field.yMax()) - 4; ++y) {
        for (int x = static_cast<int>(field.x) + 4; x < static_cast<int>(field.xMax()) - 4; ++x) {
            const float u = static_cast<float>(x) - origin.x;
            const float v = static_cast<float>(y) - origin.y;
            // Distance to the nearest line of each diagonal family.
            const float a = std::fmod(u + v, kSpacing);
            const float b = std::fmod(u - v + 10.0f * kSpacing * kSpacing, kSpacing);
            const float near = std::min({a, kSpacing - a, b, kSpacing - b});
            const float line = clamp01(1.2f - near);
            if (line > 0.0f) atlas.setPixel(x, y, blendOver(atlas.getPixel(x, y), Color{0.72f, 0.82f, 1.0f, 0.35f * line}));
        }
    }
    const Vec2 middle = origin + Vec2{kCardWidth * 0.5f, kCardHeight * 0.5f};
    paintCircle(atlas, middle, 40.0f, kBackNavy);
    paintRing(atlas, middle, 40.0f, 5.0f, kGold);
    paintOutline(atlas, starOutline(8, 0.5f), Rect::fromCenterSize(middle, {52.0f, 52.0f}), kGold);
}

}  // namespace

Texture klondikeCardAtlas() {
    Texture atlas(kCardWidth * kAtlasColumns, kCardHeight * kAtlasRows);
    atlas.mipmaps = true;
    const Blanks blanks;
    for (int row = 0; row < kAtlasRows; ++row)
        for (int value = 1; value <= 13; ++value)
            paintFace(atlas, blanks, {static_cast<float>((value - 1) * kCardWidth), static_cast<float>(row * kCardHeight)},
                      kSuits[static_cast<std::size_t>(row)], value);
    paintBack(atlas, blanks, {static_cast<float>(13 * kCardWidth), 0.0f});
    atlas.apply();
    return atlas;
}

namespace {

// The column counts from 0 while card values count from 1: the five of hearts is column 4, row 1,
// so its rectangle starts at (800, 280). The texture is looked up by name, so the sprites refer to
// one atlas instead of painting their own.
Sprite atlasSprite(const std::string& name, int column, int row) {
    Sprite s;
    s.name = name;
    s.texture = assets().texture("klondike-cards");
    s.rect = {static_cast<float>(column * kCardWidth), static_cast<float>(row * kCardHeight),
              static_cast<float>(kCardWidth), static_cast<float>(kCardHeight)};
    s.pixelsPerUnit = kCardPixelsPerUnit;
    return s;
}

}  // namespace

// The table: a deep green felt, lighter in the middle, with a fine grain.
Texture klondikeFeltPicture() {
    Texture felt = radialGradient(kFeltWidth, kFeltHeight, Color{0.12f, 0.50f, 0.27f, 1.0f}, kKlondikeFeltEdge);
    for (int y = 0; y < kFeltHeight; ++y) {
        for (int x = 0; x < kFeltWidth; ++x) {
            const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
            const float cloud = noise(NoiseKind::Perlin, p / (kFeltCloudUnits * kFeltPixelsPerUnit), 18u) - 0.5f;
            const std::uint32_t hash = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
            const float grain = static_cast<float>((hash >> 7) % 1000u) / 1000.0f - 0.5f;
            const float shade = 1.0f + cloud * 0.10f + grain * 0.05f;
            Color32 c = felt.getPixel(x, y);
            auto tone = [shade](std::uint8_t v) {
                return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * shade, 0.0f, 255.0f));
            };
            felt.setPixel(x, y, {tone(c.r), tone(c.g), tone(c.b), 255});
        }
    }
    felt.wrap = TextureWrapMode::Clamp;
    felt.apply();
    return felt;
}

namespace {

// An empty pile's place on the felt: a faint rounded frame with a mark.
Texture slotPicture(int kind) {
    Texture slot(kCardWidth, kCardHeight);
    const Rect outer{2.0f, 2.0f, kCardWidth - 4.0f, kCardHeight - 4.0f};
    paintRoundedRect(slot, outer, kCornerRadius, Color{1.0f, 1.0f, 1.0f, 0.42f});
    paintRoundedRect(slot, {outer.x + 5.0f, outer.y + 5.0f, outer.width - 10.0f, outer.height - 10.0f}, kCornerRadius - 5.0f,
                     Color{0.0f, 0.14f, 0.06f, 0.75f});
    const Color mark{1.0f, 1.0f, 1.0f, 0.30f};
    const Vec2 middle{kCardWidth * 0.5f, kCardHeight * 0.5f};
    // The kind is the index in the slots array of defineKlondikeAssets(): 0 for the tableau, 1 for
    // a foundation, and any other number paints the stock's mark.
    if (kind == 0) {
        paintText(slot, "K", middle, 110.0f, 150.0f, mark);
    } else if (kind == 1) {
        paintText(slot, "A", middle, 110.0f, 150.0f, mark);
    } else {
        // Round arrows: the waste comes back when the stock is tapped.
        paintRing(slot, middle, 48.0f, 12.0f, mark);
        paintOutline(slot, triangleOutline(), Rect::fromCenterSize(middle + Vec2{48.0f, 10.0f}, {40.0f, 40.0f}), mark);
    }
    slot.apply();
    return slot;
}

}  // namespace

std::string klondikeCardSprite(CardType type, int value) {
    // The value stays a number even for court cards: the queen of hearts is
    // "klondike-card-hearts-12".
    return "klondike-card-" + std::string(suitName(type)) + "-" + std::to_string(value);
}

void defineKlondikeAssets() {
    defineOnce("klondike", [](Assets& a) {
        a.defineTexture("klondike-cards", [] { return klondikeCardAtlas(); });
        for (int row = 0; row < kAtlasRows; ++row) {
            for (int value = 1; value <= 13; ++value) {
                const std::string name = klondikeCardSprite(kSuits[static_cast<std::size_t>(row)], value);
                a.defineSprite(name, [name, value, row] { return atlasSprite(name, value - 1, row); });
            }
        }
        a.defineSprite("klondike-card-back", [] { return atlasSprite("klondike-card-back", 13, 0); });
        a.defineTextureSprite("klondike-felt", [] { return klondikeFeltPicture(); }, kFeltPixelsPerUnit);
        const std::array<const char*, 3> slots{"klondike-slot-tableau", "klondike-slot-foundation", "klondike-slot-stock"};
        for (int kind = 0; kind < 3; ++kind) {
            const std::string name = slots[static_cast<std::size_t>(kind)];
            a.defineTextureSprite(name, [kind] { return slotPicture(kind); }, kCardPixelsPerUnit);
        }
        defineUnlitMaterial(a, "klondike-spark", "glow", BlendMode::Additive);
        defineSound(a, "klondike-click", TickParams{.pitch = 2300.0f, .length = 0.04f, .peak = 0.35f, .seed = 18});
        defineSound(a, "klondike-place",
                    ClickParams{.pitch = 900.0f, .length = 0.08f, .brightness = 0.3f, .noise = 0.8f, .decay = 0.012f,
                                .release = 0.0f, .peak = 0.6f, .seed = 18});
        defineSound(a, "klondike-refuse",
                    TickParams{.pitch = 420.0f, .length = 0.09f, .brightness = 0.2f, .noise = 0.1f, .decay = 0.03f,
                               .peak = 0.35f, .seed = 18});
        defineSound(a, "klondike-shuffle", WhooshParams{.pitch = 1400.0f, .length = 0.35f, .brightness = 0.6f, .peakAt = 0.3f,
                                                        .peak = 0.45f, .seed = 18});
        defineSound(a, "klondike-win", ChimeParams{.pitch = 1046.5f, .length = 1.6f, .peak = 0.55f, .seed = 18});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineKlondikeAssets);

}  // namespace tb
