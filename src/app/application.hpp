#pragma once

#include "app/options.hpp"

/// The program from start to end. `main` calls these in order; tests call some of them and step the frames themselves.
namespace Fenwyr::App {

/// Installs the engine and the game and mounts the content. Nothing is in the world yet.
Engine::Result<> Prepare(const Options& options);
/// Opens the window, unless the run is headless, and the first scene.
Engine::Result<> Start(const Options& options);
/// Runs frames in real time until a quit is asked for.
void Run();
void Stop();

} // namespace Fenwyr::App
