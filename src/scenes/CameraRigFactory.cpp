#include "scenes/CameraRigFactory.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "scenes/KickerCamera.h"

namespace velmora {

engine::Entity& buildCameraRig(engine::Runtime& runtime, std::shared_ptr<LevelContext> context) {
    engine::Entity& camera = runtime.create("Main Camera");
    camera.setTag("MainCamera");
    auto& cam = camera.add<engine::Camera>();
    cam.fieldOfView = context->tuning.camera.fieldOfView;
    cam.nearClip = 0.1f;
    cam.farClip = 400.0f;
    camera.add<KickerCamera>().tuning = context->tuning.camera;
    camera.transform().setPosition({-30.0f, 4.0f, -25.3f});
    camera.transform().setEulerAngles({context->tuning.camera.pitch, 90.0f, 0.0f});
    return camera;
}

}  // namespace velmora
