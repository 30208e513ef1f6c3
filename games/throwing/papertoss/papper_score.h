#pragma once
// The score panel: its reset button starts the count of the basket in use
// over.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/ui/text.h"
#include "games/throwing/papertoss/papper_detector.h"

namespace tb {

class PapperScore : public Behaviour {
public:
    inline static Handle<PapperScore> instance;

    std::vector<Handle<PapperDetector>> paperdetectArea;  // one per basket
    Handle<Text> textScore;
    int tempScore = 0;

    static void reflect(Reflection<PapperScore>& r) {
        r.field("paperdetectArea", &PapperScore::paperdetectArea);
        r.field("textScore", &PapperScore::textScore);
        r.field("tempScore", &PapperScore::tempScore);
        r.method("PushedResetButton", &PapperScore::PushedResetButton);
    }

    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    void PushedResetButton();
};

}  // namespace tb
