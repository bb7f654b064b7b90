/*
 * Plays clips through OpenAL, with one source for each playback and one buffer for each clip,
 * shared by the playbacks of that clip. Start creates a source, records it in the playback map and
 * lets Adjust set it going; later calls to Adjust carry changes of the mix to it. A channel ends
 * at once through Stop, or through LetFinish, after which Tidy has to be called until the source
 * has fallen silent. Adjust and LetFinish look the channel up with at(), so they throw for one
 * that has been given back.
 */
#include "engine/audio/speaker.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/base/log.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Fenwyr::Engine {
namespace {

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

struct Speaker::Device {
    ALCdevice* handle = alcOpenDevice(nullptr);
    ALCcontext* context = handle ? alcCreateContext(handle, nullptr) : nullptr;

    // A context must not be current when it is destroyed, and a device closes only once its
    // contexts are gone.
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) {
            alcCloseDevice(handle);
        }
    }
};

std::unique_ptr<Speaker> Speaker::Open() {
    auto device = std::make_unique<Device>();
    // A device that failed to open leaves the context null too, so this one test covers both.
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Log::Warning("Audio", "There is no sound device, so the game is silent");
        return nullptr;
    }
    // The mixer works out how loud a distant sound is.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<Speaker>(new Speaker(std::move(device)));
}

Speaker::Speaker(std::unique_ptr<Device> device) : _device(std::move(device)) {}

// Sources go first, because OpenAL refuses to delete a buffer that a source still uses. The
// context outlives both loops, since members are destroyed after this body.
Speaker::~Speaker() {
    for (const auto& [channel, playback] : _playbacks) {
        alDeleteSources(1, &channel);
    }
    for (const auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

std::optional<Speaker::Channel> Speaker::Start(const std::shared_ptr<AudioClip>& clip, const SoundMix& mix,
                                               float startSeconds) {
    Channel channel = 0;
    // Clears any earlier error, so that the check below judges alGenSources alone.
    alGetError();
    alGenSources(1, &channel);
    if (alGetError() != AL_NO_ERROR) {
        return std::nullopt;
    }
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel, AL_SEC_OFFSET, startSeconds);
    // Recorded as paused so that Adjust sees a change to playing and starts the source. If the mix
    // is paused, nothing plays until a later Adjust.
    _playbacks[channel] = {.clip = clip, .isPaused = true};
    Adjust(channel, mix);
    return channel;
}

void Speaker::Adjust(Channel channel, const SoundMix& mix) {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loops ? AL_TRUE : AL_FALSE);
    alSourcei(channel, AL_SOURCE_SPATIALIZE_SOFT, mix.direction == Vector3(0.0f) ? AL_FALSE : AL_TRUE);
    // OpenAL's listener looks down its negative Z axis.
    alSource3f(channel, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    // Only a change of state reaches the device: alSourcePlay on a source that already plays would
    // start it again from the beginning.
    const bool wasPaused = std::exchange(_playbacks.at(channel).isPaused, mix.isPaused);
    if (wasPaused && !mix.isPaused) {
        alSourcePlay(channel);
    } else if (!wasPaused && mix.isPaused) {
        alSourcePause(channel);
    }
}

void Speaker::Stop(Channel channel) {
    alDeleteSources(1, &channel);
    _playbacks.erase(channel);
}

void Speaker::LetFinish(Channel channel) {
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    _playbacks.at(channel).isFinishing = true;
}

void Speaker::Tidy() {
    for (auto next = _playbacks.begin(); next != _playbacks.end();) {
        // Steps on before Stop erases the entry; erasing from a map leaves the other iterators
        // valid.
        const auto& [channel, playback] = *next++;
        if (playback.isFinishing && !IsSounding(channel)) {
            Stop(channel);
        }
    }
    for (auto next = _buffers.begin(); next != _buffers.end();) {
        const auto entry = next++;
        // A playback owns its clip, so an expired clip has no source left that uses its buffer.
        // The loop above may just have released the last owner.
        if (entry->first.expired()) {
            alDeleteBuffers(1, &entry->second);
            _buffers.erase(entry);
        }
    }
}

unsigned int Speaker::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    }
    return entry->second;
}

} // namespace Fenwyr::Engine
