/*
 * Decodes WAV files into 16-bit samples. Load reads the content and passes it to Decode, where
 * ReadWav walks the chunks, keeps the format it meets and converts the samples at the data chunk.
 * Damage that is thrown as MalformedBytes on the way becomes a Failure in Decode, so the functions
 * that it calls do not test for the end of the bytes themselves.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/assets/content.hpp"
#include "engine/base/saving/bytes.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

constexpr std::uint16_t kIntegerEncoding = 1;
constexpr std::uint16_t kFloatEncoding = 3;
constexpr std::uint16_t kExtensibleEncoding = 0xFFFE;
constexpr int kMaxSampleRate = 384000;

struct WavFormat {
    std::uint16_t encoding = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;

    bool IsSupported() const {
        const bool isInteger = encoding == kIntegerEncoding && bitsPerSample % 8 == 0;
        const bool isFloat = encoding == kFloatEncoding && bitsPerSample == 32;
        return (isInteger || isFloat) && bitsPerSample >= 8 && bitsPerSample <= 32 && channels >= 1 && channels <= 2 &&
               sampleRate > 0 && sampleRate <= kMaxSampleRate;
    }
};

std::string ReadTag(ByteReader& reader) {
    const ByteSpan tag = reader.ReadRaw(4);
    return {tag.begin(), tag.end()};
}

WavFormat ReadFormat(ByteReader chunk) {
    constexpr std::size_t kRateAndAlignmentBytes = 6;
    constexpr std::size_t kBytesBeforeRealEncoding = 8;
    WavFormat format;
    format.encoding = chunk.ReadUInt16();
    format.channels = chunk.ReadUInt16();
    format.sampleRate = chunk.ReadInt32();
    chunk.ReadRaw(kRateAndAlignmentBytes);
    format.bitsPerSample = chunk.ReadUInt16();
    // An extensible header names its real encoding in the first two bytes of the sub-format, past
    // the extension size, the valid bits and the channel mask.
    if (format.encoding == kExtensibleEncoding) {
        chunk.ReadRaw(kBytesBeforeRealEncoding);
        format.encoding = chunk.ReadUInt16();
    }
    return format;
}

std::int16_t ReadSample(ByteReader& data, const WavFormat& format) {
    if (format.encoding == kFloatEncoding) {
        const float sample = std::clamp(data.ReadFiniteFloat(), -1.0f, 1.0f);
        return static_cast<std::int16_t>(Math::RoundToInt(sample * 32767.0f));
    }
    if (format.bitsPerSample == 8) {
        // Eight-bit samples are unsigned with silence at 128: 0 becomes -32768 and 255 becomes
        // 32512.
        return static_cast<std::int16_t>((data.ReadByte() - 128) * 256);
    }
    // Of a wider sample only the two highest bytes are kept.
    data.ReadRaw(static_cast<std::size_t>(format.bitsPerSample / 8 - 2));
    return data.ReadInt16();
}

Result<AudioClip> ReadSamples(ByteReader data, const WavFormat& format) {
    // This has to come before the division below. It also catches a data chunk with no format
    // before it, since the default encoding 0 is unsupported.
    if (!format.IsSupported()) {
        return Failure{"the sound is not plain mono or stereo"};
    }
    const auto channels = static_cast<std::size_t>(format.channels);
    // A last incomplete frame is left out: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames, or 4
    // samples.
    const std::size_t frames = data.Remaining() / (channels * static_cast<std::size_t>(format.bitsPerSample / 8));
    AudioClip clip{.channels = format.channels, .sampleRate = format.sampleRate};
    clip.samples.resize(frames * channels);
    for (std::int16_t& sample : clip.samples) {
        sample = ReadSample(data, format);
    }
    return clip;
}

Result<AudioClip> ReadWav(ByteReader file) {
    const std::string container = ReadTag(file);
    file.ReadUInt32();
    if (container != "RIFF" || ReadTag(file) != "WAVE") {
        return Failure{"not a WAV file"};
    }
    WavFormat format;
    // The loop ends at the data chunk or by an exception. Chunks of other kinds are skipped.
    while (true) {
        const std::string tag = ReadTag(file);
        const std::uint32_t size = file.ReadUInt32();
        const ByteReader chunk(file.ReadRaw(size));
        if (tag == "data") {
            return ReadSamples(chunk, format);
        }
        if (tag == "fmt ") {
            format = ReadFormat(chunk);
        }
        // A chunk of odd size is followed by one byte of padding that its size leaves out.
        file.ReadRaw(size % 2);
    }
}

} // namespace

Result<std::shared_ptr<AudioClip>> AudioClip::Load(std::string_view key) {
    const Result<std::string> bytes = Content::Read(key);
    if (!bytes) {
        return Failure{bytes.Reason()};
    }
    Result<AudioClip> clip = Decode(*bytes);
    if (!clip) {
        return Failure{std::string(key) + ": " + clip.Reason()};
    }
    clip->name = key;
    return std::make_shared<AudioClip>(*std::move(clip));
}

Result<AudioClip> AudioClip::Decode(std::string_view wav) {
    try {
        return ReadWav(ByteReader(ByteSpan(reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size())));
    } catch (const MalformedBytes& error) {
        return Failure{std::string("damaged WAV file: ") + error.what()};
    }
}

// The channels share `samples`, so 88200 of them at 44100 Hz in stereo last one second.
float AudioClip::Length() const {
    return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate);
}

} // namespace Fenwyr::Engine
