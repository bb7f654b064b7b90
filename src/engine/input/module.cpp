/*
 * Subscribes input to the frame's input phase, handing it the unscaled time step, and connects its
 * quit request to `Application::Quit`.
 */
#include "engine/input/module.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {

namespace {

void ReadDevices() {
    Input::BeginFrame(Time::UnscaledDeltaTime());
}

} // namespace

void InstallInput() {
    Frame::On(Phase::Input).Add(&ReadDevices);
    Input::OnQuitRequested().Add(&Application::Quit);
}

} // namespace Fenwyr::Engine
