#pragma once
// A pressable button. While a finger holds it (and is over it) its graphic
// is tinted with pressedColor and the button and everything below it is
// drawn slightly smaller, so a press is felt; both ease back on release.
// A click (a release over the button without a drag) runs onClick, as does
// the reflected method click() that the automation driver calls.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace tb {

class Graphic;

enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

class Button : public Behaviour,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    bool interactable = true;
    // The graphic the colours tint; none: the first graphic on this object.
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;      // seconds of unscaled time for a colour change
    float pressedScale = 0.94f;     // drawn size while pressed (1: no press scale)
    float scaleDuration = 0.08f;    // seconds to reach it
    UiEvent onClick;

    static void reflect(Reflection<Button>& r);

    // Runs onClick when the button is interactable.
    void click();
    // interactable, enabled on an active object, and no canvas group above it forbids it.
    bool isInteractable() const;
    ButtonState state() const;
    // The scale the button is drawn at now (1 at rest).
    float visualScale() const { return scale_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

    void onPointerPress(const PointerEventData& event) override;
    void onPointerRelease(const PointerEventData& event) override;
    void onPointerClick(const PointerEventData& event) override;
    void onHoverEnter(const PointerEventData& event) override;
    void onHoverExit(const PointerEventData& event) override;

private:
    Graphic* graphic() const;
    Color targetTint() const;
    void applyInstantly();
    void setScale(float scale);

    int fingersDown_ = 0;
    int fingersInside_ = 0;
    Color tint_ = Color::white();
    float scale_ = 1.0f;
};

}  // namespace tb
