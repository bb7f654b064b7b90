/*
 * Checks WAV decoding and the playing of sounds, for the most part without a sound device. Tests
 * of decoding build files byte by byte with Wav; tests of playing step frames and read
 * Audio::HeardSounds, through Gains, to learn what is audible and how loud. Sources and one-shots
 * use sine tones of a known length, so their ends can be worked out. The last test lets the sound
 * library render into a file and compares the two sides.
 */
#include "engine/assets/content.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/module.hpp"
#include "engine/base/files.hpp"
#include "engine/base/saving/bytes.hpp"
#include "engine/scene/frame.hpp"
#include "support/second_process.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace Fenwyr::Engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

std::string Wav(std::uint16_t encoding, std::uint16_t channels, std::uint16_t bits, const Bytes& data) {
    ByteWriter format;
    // The format chunk is 16 bytes long. Its byte rate and block size are left at 0, so a decoder
    // has to work them out from the channels and bits.
    format.WriteUInt32(16);
    format.WriteUInt16(encoding);
    format.WriteUInt16(channels);
    format.WriteUInt32(8000);
    format.WriteUInt32(0);
    format.WriteUInt16(0);
    format.WriteUInt16(bits);
    ByteWriter samples;
    samples.WriteInt32(static_cast<int>(data.size()));
    samples.WriteRaw(data);
    const auto textOf = [](const ByteWriter& writer) {
        return std::string(writer.Data().begin(), writer.Data().end());
    };
    // A chunk of odd length is followed by a padding byte that its length of 1 does not count. A
    // reader that misses it would look for "data" one byte early. The size is given because the
    // text contains zero bytes.
    const std::string oddChunk("LIST\1\0\0\0x\0", 10);
    return "RIFFsizeWAVEfmt " + textOf(format) + oddChunk + "data" + textOf(samples);
}

std::shared_ptr<AudioClip> Tone(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    for (int sample = 0; static_cast<float>(sample) < seconds * static_cast<float>(clip->sampleRate); ++sample) {
        clip->samples.push_back(static_cast<std::int16_t>(10000.0 * std::sin(sample * 0.06)));
    }
    return clip;
}

std::vector<float> Gains() {
    std::vector<float> gains;
    for (const Audio::HeardSound& sound : Audio::HeardSounds()) {
        gains.push_back(sound.gain);
    }
    return gains;
}

TEST(AudioClip, DecodesEachSampleFormat) {
    // Each file holds half of full scale, up and then down, which is 16384 in 16 bits. Eight bits
    // are unsigned around 128: 0xC0 is 64 above it, and 64 times 256 is 16384. In 24 bits the
    // lowest byte is dropped by rounding down; rounding towards zero would give -16383 for the
    // second sample. The floats are 0.5 and -0.5.
    const std::string files[] = {
        Wav(1, 1, 8, {0xC0, 0x40}),
        Wav(1, 2, 16, {0x00, 0x40, 0x00, 0xC0}),
        Wav(1, 1, 24, {0xFF, 0x00, 0x40, 0xFF, 0x00, 0xC0}),
        Wav(3, 1, 32, {0, 0, 0, 0x3F, 0, 0, 0, 0xBF}),
    };
    for (const std::string& file : files) {
        const Result<AudioClip> clip = AudioClip::Decode(file);
        ASSERT_TRUE(clip) << clip.Reason();
        EXPECT_THAT(clip->samples, ElementsAre(16384, -16384));
    }
}

TEST(AudioClip, RefusesCutAndUnplayableFilesByName) {
    const std::string whole = Wav(1, 1, 16, {1, 2, 3, 4});
    // Cuts the file at every length short of the whole, through the headers as well as the
    // samples.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(AudioClip::Decode(whole.substr(0, length))) << length;
    }
    // In turn: no channels, no bits, six channels, and an encoding that is neither 1 nor 3.
    for (const std::string& file : {Wav(1, 0, 16, {}), Wav(1, 1, 0, {}), Wav(1, 6, 16, {}), Wav(85, 1, 16, {})}) {
        EXPECT_FALSE(AudioClip::Decode(file));
    }
    const Testing::TemporaryFolder content;
    ASSERT_TRUE(Files::Write(content / "sounds/bad.wav", "RIFF"));
    Content::Mount(content.Path());
    EXPECT_THAT(AudioClip::Load("sounds/bad.wav").Reason(), testing::StartsWith("sounds/bad.wav: "));
}

/// Unless a test says otherwise there is no sound device.
class Sound : public testing::Test {
protected:
    Sound() {
        // Set before InstallAudio, as the sound library reads its drivers once, on first use.
        setenv("ALSOFT_DRIVERS", "absent", 1);
        InstallAudio();
        source.clip = Tone(1.0f);
    }

    static void Run(float seconds) {
        Frame::Step(0.0f);
        Frame::Step(seconds);
    }

    AudioSource& source = Node::Create("Source").AddComponent<AudioSource>();
};

TEST_F(Sound, AClipLastsByItsPitchAndWaitsWhilePaused) {
    // At double pitch the one second clip lasts 0.5 seconds. The two pauses do not count, so it
    // has played 0.45 at the first check after them and would be at 0.55 by the second.
    source.pitch = 2.0f;
    source.Play();
    Run(0.3f);
    source.Pause();
    Run(5.0f);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    Audio::SetPaused(true);
    source.PlayOneShot(Tone(9.0f));
    Run(5.0f);
    EXPECT_THAT(Gains(), IsEmpty());
    Audio::SetPaused(false);
    Run(0.15f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    // The nine second one-shot does not keep IsPlaying true.
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, OneShotsOverlapALoopWithoutChangingIt) {
    source.loop = true;
    source.volume = 0.5f;
    source.Play();
    // A second Play starts the clip over instead of adding a voice, so two gains are heard below:
    // 0.5 for the loop and 0.5 times 0.5 for the one-shot.
    source.Play();
    source.PlayOneShot(Tone(0.2f), 0.5f);
    source.PlayOneShot(nullptr);
    EXPECT_THAT(Gains(), ElementsAre(0.5f, 0.25f));
    Run(3.5f);
    EXPECT_THAT(Gains(), ElementsAre(0.5f));
    source.mute = true;
    EXPECT_THAT(Gains(), IsEmpty());
    source.loop = false;
    // A muted loop still moves on. After 3.5 seconds it is halfway through its clip, so once it
    // stops looping it ends within 0.6.
    Run(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, ASourcePlaysOnlyWhileItsNodeIsActive) {
    source.Play();
    source.GetNode().SetActive(false);
    source.PlayOneShot(Tone(1.0f));
    EXPECT_FALSE(source.IsPlaying());
    source.GetNode().SetActive(true);
    // The clip plays again without another call to Play.
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, PlacedSoundsFadeWithDistanceAndCleanUp) {
    Node& ears = Node::Create("Ears");
    ears.AddComponent<AudioListener>();
    ears.SetPosition({100.0f, 0.0f, 0.0f});
    // Three quarters of the volume depend on distance and one quarter does not. The source is 100
    // away from the ears, where the first part has faded to nothing, so 0.25 remains.
    source.spatialBlend = 0.75f;
    source.Play();
    // With the ears at 100, these sounds are 5, 16 and 100 away, and the last has no valid place.
    // The first is at full volume, the second has faded to about 0.42, and the other two are not
    // heard.
    for (const float x : {105.0f, 116.0f, 0.0f, std::nanf("")}) {
        Audio::PlayClipAtPoint(source.clip, {x, 0.0f, 0.0f});
    }
    EXPECT_THAT(Gains(), ElementsAre(0.25f, 1.0f, FloatNear(0.42f, 0.01f)));
    Run(1.1f);
    // Finished sounds must let go of the clip, which leaves the source's own pointer as the one
    // holder.
    EXPECT_EQ(source.clip.use_count(), 1);
}

TEST_F(Sound, TheDeviceRendersASoundOnItsSide) {
    // The sound library reads its drivers and configuration once, when first used, so this runs in a fresh process.
    Testing::RunInFreshProcess([this] {
        const Testing::TemporaryFolder folder;
        const std::string recording = folder / "heard.wav";
        ASSERT_TRUE(
            Files::Write(folder / "alsoft.conf", "channels=stereo\nsample-type=int16\n[wave]\nfile=" + recording));
        setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
        // Replaces the value set by the fixture, so that the library writes to the file named in
        // the configuration.
        setenv("ALSOFT_DRIVERS", "wave", 1);
        Node& ears = Node::Create("Ears");
        ears.AddComponent<AudioListener>();
        // Facing along X, the listener has negative Z on its right.
        ears.SetRotation(Math::FromEuler({0.0f, 90.0f, 0.0f}));
        Audio::PlayClipAtPoint(source.clip, {0.0f, 0.0f, -2.0f});
        Frame::Step(0.0f);
        const std::size_t sizeAtStart = Files::Read(recording)->size();
        // The device renders on its own while this loop waits; no frames are stepped. At four
        // bytes for a stereo pair, 40000 bytes are 10000 pairs.
        while (Files::Read(recording)->size() < sizeAtStart + 40000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Comes before decoding, so that the device is no longer writing to the recording.
        Frame::Shutdown();

        const Result<AudioClip> heard = AudioClip::Decode(*Files::Read(recording));
        ASSERT_TRUE(heard) << heard.Reason();
        std::array<int, 2> peaks{};
        for (std::size_t index = 0; index < heard->samples.size(); ++index) {
            // Samples alternate left and right, so odd indices belong to the right side, where the
            // sound was placed.
            peaks[index % 2] = std::max(peaks[index % 2], std::abs(heard->samples[index]));
        }
        EXPECT_GT(peaks[1], 5000);
        EXPECT_LT(peaks[0], peaks[1] / 2);
    });
}

} // namespace
} // namespace Fenwyr::Engine
