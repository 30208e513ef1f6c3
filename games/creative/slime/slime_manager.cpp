/*
 * Turns finger input into pushes on the slime sheet. A press that begins outside the interface
 * arms update, which then plays the squelch and calls pushSheet while the press lasts; pushSheet
 * pairs each finger's position with its last one and hands the pairs to the sheet together. The
 * release disarms it and starts the countdown in releaseTime, which is static like touchCheck and
 * is not reset in start.
 */
#include "games/creative/slime/slime_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace tb {

void SlimeManager::reflect(Reflection<SlimeManager>& r) {
    r.field("instantForce", &SlimeManager::instantForce);
    r.field("middleToCornerForce", &SlimeManager::middleToCornerForce);
    r.field("slimeScreenInstance", &SlimeManager::slimeScreenInstance);
    r.field("startingColor", &SlimeManager::startingColor);
    r.field("soundCheck", &SlimeManager::soundCheck);
    r.field("pressTime", &SlimeManager::pressTime);
    r.field("slimeActiveCheck", &SlimeManager::slimeActiveCheck);
    r.field("slimeSource", &SlimeManager::slimeSource);
    r.field("previousPositions", &SlimeManager::previousPositions);
    r.property<SlimeManager, bool>(
        "touchCheck", [](const SlimeManager&) { return touchCheck; }, [](SlimeManager&, bool v) { touchCheck = v; });
    r.property<SlimeManager, float>(
        "releaseTime", [](const SlimeManager&) { return releaseTime; },
        [](SlimeManager&, float v) { releaseTime = v; });
}

// pressTime and startingColor are overwritten here, so values set before start runs do not last.
void SlimeManager::start() {
    pressTime = 10.0f;
    startingColor = {1.0f, 1.0f, 1.0f, 0.0f};
    if (ScreenManager* sheet = slimeScreenInstance.get()) {
        sheet->ScalerQuatityforDistance = 0.95f;
        sheet->speedDamping = 0.05f;
        sheet->Reset(Color::white());
        if (!sheet->minetextures.empty()) sheet->ChangeTexture(sheet->minetextures[0]);
    }
}

void SlimeManager::update() {
    Input& in = input();
    if (in.getMouseButtonDown(0)) {
        const Touch first = in.getTouch(0);
        if (isPointerOverUi(scene(), first.fingerId)) {
            slimeActiveCheck = false;
        } else {
            slimeActiveCheck = true;
            touchCheck = true;
            // Drops positions left from the last press, so the new one cannot begin with a jump
            // from an old finger's place.
            previousPositions.clear();
        }
    }
    if (in.getMouseButtonUp(0)) {
        if (AudioSource* sound = slimeSource.get(); sound && sound->isPlaying()) sound->pause();
        slimeActiveCheck = false;
        touchCheck = false;
        releaseTime = pressTime;
    }
    if (in.touchCount() > 0 && in.getMouseButton(0) && slimeActiveCheck) {
        if (AudioSource* sound = slimeSource.get(); sound && !soundCheck && !sound->isPlaying()) sound->play();
        if (ScreenManager* sheet = slimeScreenInstance.get()) pushSheet(*sheet);
    }
    // One fixed step comes off per update: from 10 with a step of 0.02 that is about 500 updates.
    // The last can leave it just below zero.
    if (releaseTime > 0.0f) releaseTime -= scene().clock().fixedDeltaTime();
}

void SlimeManager::pushSheet(ScreenManager& sheet) {
    const Camera* camera = Camera::main(scene());
    if (!camera) return;
    const float sheetZ = sheet.object().transform().position().z;
    const float cameraZ = camera->object().transform().position().z;
    pushes_.clear();
    for (const Touch& touch : input().touches()) {
        const Ray ray = camera->screenPointToRay(touch.position);
        // The z gap serves as the distance along the ray, which is exact when the ray runs along
        // z, as with an orthographic camera facing the sheet: camera at -10 and sheet at 0 give
        // 10.
        const Vec3 onRay = ray.pointAt(sheetZ - cameraZ);
        const Vec3 cur{onRay.x, onRay.y, sheetZ};
        // A finger that has just come down starts with no motion, even when
        // it reuses the id of a finger that lifted earlier.
        if (touch.phase == TouchPhase::Began) forget(touch.fingerId);
        FingerPosition* previous = previousOf(touch.fingerId);
        if (!previous) {
            previousPositions.push_back({touch.fingerId, cur});
            previous = &previousPositions.back();
        }
        // The old position is read before the next line replaces it; the other way round no push
        // would carry any motion.
        pushes_.push_back({cur, previous->position});
        previous->position = cur;
        // Forgotten only after its push is stored, so the last stretch of motion still counts.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) forget(touch.fingerId);
    }
    // Every finger in one pass over the sheet.
    sheet.AddScreenForces(true, pushes_, instantForce * -0.5f, middleToCornerForce, startingColor);
}

// The pointer holds only until previousPositions next gains or loses an entry.
FingerPosition* SlimeManager::previousOf(int fingerId) {
    for (FingerPosition& f : previousPositions)
        if (f.fingerId == fingerId) return &f;
    return nullptr;
}

void SlimeManager::forget(int fingerId) {
    std::erase_if(previousPositions, [fingerId](const FingerPosition& f) { return f.fingerId == fingerId; });
}

}  // namespace tb
