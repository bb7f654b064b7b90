#include "engine/assets/gltf/gltf_reading.hpp"

#include <tiny_gltf.h>

#include <cstring>

namespace Fenwyr::Engine::Gltf {
namespace {

/// Bounds what an accessor with no bytes behind it can make us allocate.
constexpr std::size_t kMostUnbackedElements = 1 << 20;

/// Where the numbers of an accessor lie.
struct Storage {
    int view = -1;
    std::size_t offset = 0;
    int componentType = 0;
    bool normalized = false;
};

template <typename Number>
double ReadAs(const unsigned char* bytes, bool normalized) {
    Number number{};
    std::memcpy(&number, bytes, sizeof number);
    const auto value = static_cast<double>(number);
    return normalized ? std::max(value / static_cast<double>(std::numeric_limits<Number>::max()), -1.0) : value;
}

double ReadNumber(const unsigned char* bytes, const Storage& storage) {
    switch (storage.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadAs<std::int8_t>(bytes, storage.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadAs<std::uint8_t>(bytes, storage.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadAs<std::int16_t>(bytes, storage.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadAs<std::uint16_t>(bytes, storage.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadAs<std::uint32_t>(bytes, storage.normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadAs<float>(bytes, false);
    default:
        throw BadModel("an accessor has an unknown component type");
    }
}

std::vector<double> ReadNumbers(const tinygltf::Model& file, const Storage& storage, std::size_t count, int width) {
    const std::span<const unsigned char> bytes = ReadView(file, storage.view);
    const int numberSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(storage.componentType));
    Require(numberSize > 0, "an accessor has an unknown component type");
    const auto elementSize = static_cast<std::size_t>(numberSize) * static_cast<std::size_t>(width);
    const std::size_t stride = std::max(file.bufferViews[storage.view].byteStride, elementSize);
    Require(count > 0 && count <= bytes.size() && storage.offset <= bytes.size() &&
                storage.offset + (count - 1) * stride + elementSize <= bytes.size(),
            "an accessor reaches outside its buffer view");

    std::vector<double> numbers;
    numbers.reserve(count * width);
    for (std::size_t element = 0; element < count; ++element) {
        const unsigned char* first = bytes.data() + storage.offset + element * stride;
        for (int component = 0; component < width; ++component) {
            const double number = ReadNumber(first + component * numberSize, storage);
            Require(std::isfinite(number), "an accessor holds a number that is not finite");
            numbers.push_back(number);
        }
    }
    return numbers;
}

void ApplySparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor, Elements& elements) {
    const auto& sparse = accessor.sparse;
    const auto count = static_cast<std::size_t>(sparse.count);
    const Storage placeStorage{sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset),
                               sparse.indices.componentType};
    const Storage valueStorage{sparse.values.bufferView, static_cast<std::size_t>(sparse.values.byteOffset),
                               accessor.componentType, accessor.normalized};
    const std::vector<double> places = ReadNumbers(file, placeStorage, count, 1);
    const std::vector<double> values = ReadNumbers(file, valueStorage, count, elements.width);
    for (std::size_t entry = 0; entry < count; ++entry) {
        Require(places[entry] >= 0.0 && places[entry] < static_cast<double>(elements.count),
                "a sparse index is out of range");
        std::copy_n(&values[entry * elements.width], elements.width,
                    &elements.numbers[static_cast<std::size_t>(places[entry]) * elements.width]);
    }
}

} // namespace

void Require(bool condition, const char* complaint) {
    if (!condition) {
        throw BadModel(complaint);
    }
}

float ToFloat(double number) {
    Require(std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max()), "a number is too large");
    return static_cast<float>(number);
}

std::span<const unsigned char> ReadView(const tinygltf::Model& file, int view) {
    Require(view >= 0 && static_cast<std::size_t>(view) < file.bufferViews.size(), "a buffer view is missing");
    const tinygltf::BufferView& range = file.bufferViews[view];
    const std::span<const unsigned char> buffer = file.buffers.at(range.buffer).data;
    Require(range.byteOffset <= buffer.size() && range.byteLength <= buffer.size() - range.byteOffset,
            "a buffer view reaches outside its buffer");
    return buffer.subspan(range.byteOffset, range.byteLength);
}

Elements ReadElements(const tinygltf::Model& file, int accessor, int minWidth, int maxWidth) {
    const tinygltf::Accessor& source = file.accessors.at(accessor);
    Elements elements;
    elements.count = source.count;
    elements.width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(source.type));
    Require(elements.width >= minWidth && elements.width <= maxWidth, "an accessor has the wrong type for its use");
    if (source.bufferView >= 0) {
        const Storage storage{source.bufferView, source.byteOffset, source.componentType, source.normalized};
        elements.numbers = ReadNumbers(file, storage, elements.count, elements.width);
    } else {
        Require(elements.count > 0 && elements.count <= kMostUnbackedElements, "an accessor has a wrong count");
        elements.numbers.resize(elements.count * elements.width);
    }
    if (source.sparse.isSparse) {
        ApplySparse(file, source, elements);
    }
    return elements;
}

Color ToDisplayColor(double red, double green, double blue, double alpha) {
    const auto encode = [](double linear) {
        return static_cast<float>(std::pow(Math::Clamp(linear, 0.0, 1.0), 1.0 / 2.2));
    };
    return {encode(red), encode(green), encode(blue), static_cast<float>(Math::Clamp(alpha, 0.0, 1.0))};
}

} // namespace Fenwyr::Engine::Gltf
