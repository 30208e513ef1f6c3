#pragma once
// A number shown in the world: its text drawn as a sprite of the asset
// registry (one picture per distinct text, made on first use) on the
// object's sprite renderer. Setting `text` redraws it on the next frame.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace tb {

class TileLabel : public Behaviour {
public:
    std::string text;

    static void reflect(Reflection<TileLabel>& r) { r.field("text", &TileLabel::text); }

    void setText(std::string value);
    void awake() override;
    void lateUpdate() override;

private:
    void refresh();
    std::string shown_;
    bool drawnOnce_ = false;
};

}  // namespace tb
