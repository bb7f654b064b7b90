/*
 * Steps a ClipPlayer on the four-bone puppet and reads the arm's X to see how clips fade, run and
 * stop. Idle holds 0 and Move holds 10, so X shows the share of the fade; Dead slides from 0 to 4
 * in 0.4 seconds, so X shows clip time. The fixture starts Idle without a fade.
 */
#include "engine/animation/clip_player.hpp"
#include "engine/scene/frame.hpp"
#include "puppet.hpp"

namespace Fenwyr::Engine {
namespace {

class ClipPlayerTest : public Puppet {
protected:
    ClipPlayerTest() {
        player.AddClip("Idle", Hold(0));
        player.AddClip("Move", Hold(10));
        player.AddClip("Dead", Clip({Slide("Arm", 0, 4, 0.4f)}));
        player.CrossFade("Idle", 0, WrapMode::Loop);
    }

    ClipPlayer& player = figure.AddComponent<ClipPlayer>();
};

TEST_F(ClipPlayerTest, CrossFadesAndTurnsBackWithoutAJump) {
    player.CrossFade("Move", 0.4f, WrapMode::Loop);
    Frame::Step(0.1f);
    EXPECT_NEAR(ArmX(), 2.5f, kTolerance);
    EXPECT_TRUE(player.IsPlaying("Idle"));

    player.CrossFade("Idle", 1.0f, WrapMode::Loop);
    Frame::Step(0.1f);
    // The fade turns back from the blend it had reached: 0.25 less 0.1 of a one second fade is
    // 0.15, and 0.15 of 10 is 1.5.
    EXPECT_NEAR(ArmX(), 1.5f, kTolerance);
    Frame::Step(0.2f);
    EXPECT_EQ(ArmX(), 0);
    EXPECT_FALSE(player.IsPlaying("Move"));
}

TEST_F(ClipPlayerTest, AClipPlayedOnceStopsOnItsLastFrameAndCanStartAgain) {
    player.SetSpeed("Dead", 2);
    player.CrossFade("Dead", 0, WrapMode::Once);
    Frame::Step(0.1f);
    EXPECT_NEAR(ArmX(), 2, kTolerance);
    EXPECT_TRUE(player.IsPlaying("Dead"));
    Frame::Step(0.2f);
    EXPECT_NEAR(ArmX(), 4, kTolerance);
    EXPECT_FALSE(player.IsPlaying("Dead"));

    player.CrossFade("Dead", 0, WrapMode::Loop);
    Frame::Step(0.25f);
    // Speed 2 outlasts the restart: 0.25 seconds play 0.5 of a 0.4 second clip, which wraps to
    // 0.1.
    EXPECT_NEAR(ArmX(), 1, kTolerance);
}

TEST_F(ClipPlayerTest, ReplacingAPlayingClipFadesFromItsPose) {
    player.CrossFade("Move", 0, WrapMode::Loop);
    player.AddClip("Move", Hold(20));
    EXPECT_FALSE(player.IsPlaying("Move"));
    player.CrossFade("Unknown", 0, WrapMode::Loop);
    player.CrossFade("Move", 0.2f, WrapMode::Loop);
    Frame::Step(0.1f);
    // Halfway from the replaced clip's pose, 10, to 20; the unknown name disturbs nothing.
    EXPECT_NEAR(ArmX(), 15, kTolerance);
}

TEST_F(ClipPlayerTest, RunsOnceAFrameAndOnlyWhileActive) {
    player.CrossFade("Dead", 0, WrapMode::Once);
    figure.SetActive(false);
    figure.SetActive(true);
    Frame::Step(0.1f);
    figure.SetActive(false);
    Frame::Step(0.1f);
    figure.SetActive(true);
    Frame::Step(0.1f);
    // Two active steps add up to 0.2 seconds; toggling must not make the player run twice in a
    // frame.
    EXPECT_NEAR(ArmX(), 2, kTolerance);
}

} // namespace
} // namespace Fenwyr::Engine
