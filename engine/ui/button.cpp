/*
 * Turns pointer events into a button state, and that state into a tint and a draw scale. The
 * pointer handlers only adjust two finger counts; state() derives the rest afresh from them and
 * from isInteractable(), so no stored state can go stale. Each update() then moves the current
 * tint and scale a step towards what the state asks for. Enabling jumps straight to those values,
 * and disabling clears the counts and restores a white tint and full scale.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace tb {
namespace {

// The tb:: prefix is needed: inside this unnamed namespace the plain name finds this colour
// overload and hides the float one.
Color moveTowards(Color from, Color to, float step) {
    return {tb::moveTowards(from.r, to.r, step), tb::moveTowards(from.g, to.g, step),
            tb::moveTowards(from.b, to.b, step), tb::moveTowards(from.a, to.a, step)};
}

}  // namespace

void Button::reflect(Reflection<Button>& r) {
    r.field("interactable", &Button::interactable);
    r.field("targetGraphic", &Button::targetGraphic);
    r.field("normalColor", &Button::normalColor);
    r.field("highlightedColor", &Button::highlightedColor);
    r.field("pressedColor", &Button::pressedColor);
    r.field("disabledColor", &Button::disabledColor);
    r.field("colorMultiplier", &Button::colorMultiplier);
    r.field("fadeDuration", &Button::fadeDuration);
    r.field("pressedScale", &Button::pressedScale);
    r.field("scaleDuration", &Button::scaleDuration);
    r.field("onClick", &Button::onClick);
    r.property<Button, ButtonState>("state", &Button::state);
    r.property<Button, float>("visualScale", &Button::visualScale);
    r.method("click", &Button::click);
    r.method("isInteractable", &Button::isInteractable);
}

void Button::click() {
    if (isInteractable()) onClick.invoke(&scene());
}

bool Button::isInteractable() const {
    return interactable && isActiveAndEnabled() && groupsAllowInteraction(object());
}

ButtonState Button::state() const {
    if (!isInteractable()) return ButtonState::Disabled;
    // Both counts are needed: a held finger that slides off the button shows Normal, and sliding
    // back shows Pressed again. As these are counts, lifting one of two fingers keeps the button
    // pressed.
    if (fingersDown_ > 0 && fingersInside_ > 0) return ButtonState::Pressed;
    if (fingersInside_ > 0) return ButtonState::Highlighted;
    return ButtonState::Normal;
}

Graphic* Button::graphic() const {
    // The lookup on the own object runs on each call, so a target that stops resolving falls back
    // to it.
    if (Graphic* g = targetGraphic.get()) return g;
    return object().get<Graphic>();
}

Color Button::targetTint() const {
    switch (state()) {
        case ButtonState::Normal: return normalColor * colorMultiplier;
        case ButtonState::Highlighted: return highlightedColor * colorMultiplier;
        case ButtonState::Pressed: return pressedColor * colorMultiplier;
        case ButtonState::Disabled: return disabledColor * colorMultiplier;
    }
    return normalColor;
}

void Button::applyInstantly() {
    tint_ = targetTint();
    setScale(state() == ButtonState::Pressed ? pressedScale : 1.0f);
    if (Graphic* g = graphic()) g->setTint(tint_);
}

void Button::setScale(float scale) {
    scale_ = scale;
    // Goes to a separate visualScale on the RectTransform, so the press effect does not overwrite
    // the scale set on the transform.
    RectTransform::of(object()).visualScale = scale;
}

void Button::onEnable() { applyInstantly(); }

void Button::onDisable() {
    // Without this, a finger held while the button is disabled would still count after it is
    // enabled again.
    fingersDown_ = fingersInside_ = 0;
    setScale(1.0f);
    if (Graphic* g = graphic()) g->setTint(Color::white());
}

void Button::update() {
    // Unscaled time keeps the feedback moving while game time is slowed or stopped.
    const float dt = scene().clock().unscaledDeltaTime();
    const Color want = targetTint();
    // The step is a share of the full 0..1 channel range: with dt 0.02 and fadeDuration 0.1 it is
    // 0.2, so red going from 1 to 0.78 arrives in two frames. A duration of zero or less switches
    // at once.
    tint_ = fadeDuration > 0.0f ? moveTowards(tint_, want, dt / fadeDuration) : want;
    if (Graphic* g = graphic()) g->setTint(tint_);
    const float wantScale = state() == ButtonState::Pressed ? pressedScale : 1.0f;
    // Scaling the step by the whole travel makes it take scaleDuration whatever pressedScale is:
    // 0.06 * 0.02 / 0.08 = 0.015 per frame, four frames to reach 0.94.
    const float span = std::fabs(1.0f - pressedScale);
    setScale(scaleDuration > 0.0f && span > 0.0f ? tb::moveTowards(scale_, wantScale, span * dt / scaleDuration)
                                                  : wantScale);
}

void Button::onPointerPress(const PointerEventData&) { ++fingersDown_; }
// Stops at zero because a release can follow a press whose count onDisable already cleared.
void Button::onPointerRelease(const PointerEventData&) { fingersDown_ = fingersDown_ > 0 ? fingersDown_ - 1 : 0; }
void Button::onPointerClick(const PointerEventData&) { click(); }
void Button::onHoverEnter(const PointerEventData&) { ++fingersInside_; }
void Button::onHoverExit(const PointerEventData&) { fingersInside_ = fingersInside_ > 0 ? fingersInside_ - 1 : 0; }

}  // namespace tb
