#pragma once
// Short messages for the user as the platform's long toast: drawn over the
// app by the interface and recorded by the device services (what the driver's
// `platform` reports). The behaviour sits on one object of the app scene; the
// static function reaches it, and does nothing while there is none.
#include <string>

#include "engine/core/behaviour.h"

namespace tb {

class ShowToast : public Behaviour {
public:
    static ShowToast* instance;

    static void showToastMessage(const std::string& text);

    void awake() override;
    void onDestroy() override;
};

}  // namespace tb
