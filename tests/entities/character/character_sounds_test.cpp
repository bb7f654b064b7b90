/*
 * Checks that a character makes step sounds while it walks, none while it stands, and a single
 * sound when it dies. The player carries the listener, and a helper steps the frames and counts
 * those in which the number of heard sounds rises.
 */
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/platform/application.hpp"
#include "entities/character/character_sounds.hpp"
#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

/// Counts the frames in which more sounds are heard than in the one before.
int CountNewSounds(float seconds) {
    int count = 0;
    for (int frame = 0; frame < Math::RoundToInt(seconds / kFrameSeconds); ++frame) {
        const std::size_t before = Audio::HeardSounds().size();
        StepFrames(1);
        // A frame counts once however many sounds begin in it, and a sound that begins just as
        // another ends does not raise the size.
        count += Audio::HeardSounds().size() > before ? 1 : 0;
    }
    return count;
}

TEST(CharacterSounds, StepsSoundWhileWalkingAndDeathOnce) {
    Content::AddFile("templates/noisy.json", R"({ "template": "templates/dummy", "components": {
        "CharacterFootstepSoundComponent": { "soundData": { "randomAudioClips": "sounds/click.wav" }, "stepDelay": 0.5 },
        "CharacterDeathSoundComponent": { "soundData": { "randomAudioClips": "sounds/hit.wav" } } } })");
    StartProvingGround();
    PlayAlone().GetNode().AddComponent<AudioListener>();
    Application::MutableSetup().isBatchMode = false;
    auto& walker = Spawn("templates/noisy", {-6, 0, 2});
    EXPECT_EQ(CountNewSounds(1.5f), 0);

    walker.PointClickMovement({20, 0, 2});
    // With a stepDelay of 0.5, four whole delays fit into 2.3.
    EXPECT_EQ(CountNewSounds(2.3f), 4);

    walker.StopMove();
    // Lets the last step fade, so that only the death sound is counted.
    PassTime(1);
    walker.SetCurrentHp(0);
    EXPECT_EQ(CountNewSounds(1), 1);
}

} // namespace
} // namespace Fenwyr::Testing
