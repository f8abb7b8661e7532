#include <cstdint>
#include <mutex>
#include <string>

#include "engine/animation/RegisterAnimation.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/base/Log.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/RegisterWidgets.h"

namespace {

void RegisterEngine() {
    RegisterRender();
    RegisterPhysics();
    RegisterWidgets();
    RegisterAnimation();
    RegisterAudio();
}

}  // namespace

/// Any template is refused with a logged failure, or is built, copied, shown for a few frames and destroyed, in the
/// interface and in the world alike. The engine's own components read its fields.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::once_flag registered;
    std::call_once(registered, RegisterEngine);

    Templates::Define("Fuzz/Input", std::string(reinterpret_cast<const char*>(data), size));
    SceneObject* interface = InterfaceRoot::Create().Object();
    for (SceneObject* parent : {interface, static_cast<SceneObject*>(nullptr)}) {
        if (SceneObject* copy = Instantiate("Fuzz/Input", parent)) {
            Instantiate(copy, parent);
        }
    }
    for (int frame = 0; frame < 3; ++frame) {
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
    Log::TakeFailures();
    return 0;
}
