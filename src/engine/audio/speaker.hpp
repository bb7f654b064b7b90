#pragma once

#include "engine/base/math/math.hpp"

#include <map>
#include <memory>
#include <optional>

namespace Fenwyr::Engine {

struct AudioClip;

/// How one sound is to be heard at this moment.
struct SoundMix {
    float gain = 1.0f;
    float pitch = 1.0f;
    /// Where it comes from, in the listener's own axes; zero for a sound without a place.
    Vector3 direction{0.0f};
    bool loops = false;
    bool isPaused = false;
};

/// The sound device. It only renders: what plays, and for how long, is the mixer's to know.
class Speaker {
public:
    using Channel = unsigned int;

    /// Null, with a logged warning, when there is no device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker();

    /// Gives no channel when all are busy.
    std::optional<Channel> Start(const std::shared_ptr<AudioClip>& clip, const SoundMix& mix, float startSeconds);
    void Adjust(Channel channel, const SoundMix& mix);
    /// Gives a channel back at once.
    void Stop(Channel channel);
    /// Gives a channel back once the device, which runs a little behind, has played all of its sound.
    void LetFinish(Channel channel);
    /// Frees finished channels and the copies of clips that are gone.
    void Tidy();

private:
    struct Device;

    struct Playback {
        std::shared_ptr<AudioClip> clip;
        bool isPaused = false;
        bool isFinishing = false;
    };

    explicit Speaker(std::unique_ptr<Device> device);
    unsigned int BufferOf(const std::shared_ptr<AudioClip>& clip);

    std::unique_ptr<Device> _device;
    std::map<Channel, Playback> _playbacks;
    std::map<std::weak_ptr<AudioClip>, unsigned int, std::owner_less<>> _buffers;
};

} // namespace Fenwyr::Engine
