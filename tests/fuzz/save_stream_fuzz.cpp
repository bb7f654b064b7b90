#include "engine/base/saving/save_object.hpp"

#include <cstdint>
#include <cstdlib>

/// Whatever is accepted must survive being saved and loaded again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Fenwyr::Engine::SaveObject;
    // The signature is given, so that the search starts behind it.
    const std::string empty = SaveObject().Encode();
    const std::string signature = empty.substr(0, empty.find('\0'));
    const auto decoded = SaveObject::Decode(signature + std::string(data, data + size));
    if (decoded) {
        const std::string bytes = decoded->Encode();
        const auto again = SaveObject::Decode(bytes);
        if (!again || again->Encode() != bytes) {
            std::abort();
        }
    }
    return 0;
}
