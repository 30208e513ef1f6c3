#pragma once
// Widens its camera's vertical field of view on screens narrower than it was
// designed for, so the table always shows at least `horizontalFieldOfView`
// degrees across; wider screens keep the designed view.
#include "engine/core/behaviour.h"

namespace tb {

class FitFieldOfView : public Behaviour {
public:
    float horizontalFieldOfView = 27.0f;  // degrees

    static void reflect(Reflection<FitFieldOfView>& r) {
        r.field("horizontalFieldOfView", &FitFieldOfView::horizontalFieldOfView);
    }

    void start() override;
    void update() override;

private:
    float designed_ = 0.0f;  // the camera's own vertical field of view
};

}  // namespace tb
