#include "engine/audio/module.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {
namespace {

void Mix() {
    Mixer::Instance().Update(Time::UnscaledDeltaTime());
}

void CloseDevice() {
    Mixer::Instance() = Mixer();
}

} // namespace

void InstallAudio() {
    RegisterTypes<AudioSource, AudioListener>();
    // After the late updates, when the camera that carries the listener has moved.
    Frame::On(Phase::Layout).Add(&Mix);
    Frame::On(Phase::Shutdown).Add(&CloseDevice);
}

} // namespace Fenwyr::Engine
