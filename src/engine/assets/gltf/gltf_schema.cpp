/*
 * Checks the JSON of a glTF file against a table of paths before anything else relies on it.
 * CheckSchema finds the text, which in a binary file is a chunk that JsonChunk cuts out, and
 * parses it. CheckPath then follows each rule down through the document, branching at wildcards,
 * and hands the values it reaches to CheckValue. The version and the required extensions are
 * looked at last, and the first failure ends the check and is returned with its reason.
 */
#include "engine/assets/gltf/gltf_schema.hpp"

#include "engine/base/text/json.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

namespace Fenwyr::Engine::Gltf {
namespace {

using Kind = Json::Kind;

/// What every value at a path must be. In a path, '*' is each item of a list and '?' each member of an object.
struct Rule {
    std::string_view path;
    Kind kind;
    /// The top-level list that the value is an index into.
    std::string_view indexInto = {};
};

// A rule limits what is present and does not demand that it be there. A sampler of an animation
// channel has no list here, since it counts within its own animation; ReadAnimations checks its
// range.
constexpr Rule kRules[] = {
    {"scene", Kind::Number, "scenes"},
    {"scenes/*/name", Kind::String},
    {"scenes/*/nodes/*", Kind::Number, "nodes"},
    {"nodes/*/name", Kind::String},
    {"nodes/*/children/*", Kind::Number, "nodes"},
    {"nodes/*/mesh", Kind::Number, "meshes"},
    {"nodes/*/skin", Kind::Number, "skins"},
    {"nodes/*/matrix/*", Kind::Number},
    {"nodes/*/translation/*", Kind::Number},
    {"nodes/*/rotation/*", Kind::Number},
    {"nodes/*/scale/*", Kind::Number},
    {"meshes/*/name", Kind::String},
    {"meshes/*/weights/*", Kind::Number},
    {"meshes/*/primitives/*/mode", Kind::Number},
    {"meshes/*/primitives/*/attributes/?", Kind::Number, "accessors"},
    {"meshes/*/primitives/*/targets/*/?", Kind::Number, "accessors"},
    {"meshes/*/primitives/*/indices", Kind::Number, "accessors"},
    {"meshes/*/primitives/*/material", Kind::Number, "materials"},
    {"accessors/*/bufferView", Kind::Number, "bufferViews"},
    {"accessors/*/byteOffset", Kind::Number},
    {"accessors/*/sparse/indices/bufferView", Kind::Number, "bufferViews"},
    {"accessors/*/sparse/values/bufferView", Kind::Number, "bufferViews"},
    {"bufferViews/*/buffer", Kind::Number, "buffers"},
    {"images/*/bufferView", Kind::Number, "bufferViews"},
    {"textures/*/source", Kind::Number, "images"},
    {"materials/*/name", Kind::String},
    {"materials/*/alphaMode", Kind::String},
    {"materials/*/alphaCutoff", Kind::Number},
    {"materials/*/doubleSided", Kind::Bool},
    {"materials/*/emissiveFactor/*", Kind::Number},
    {"materials/*/normalTexture/scale", Kind::Number},
    {"materials/*/extensions/?", Kind::Object},
    {"materials/*/pbrMetallicRoughness/baseColorFactor/*", Kind::Number},
    {"materials/*/pbrMetallicRoughness/roughnessFactor", Kind::Number},
    {"materials/*/pbrMetallicRoughness/baseColorTexture/index", Kind::Number, "textures"},
    {"materials/*/pbrMetallicRoughness/baseColorTexture/extensions/?", Kind::Object},
    {"skins/*/joints/*", Kind::Number, "nodes"},
    {"skins/*/skeleton", Kind::Number, "nodes"},
    {"skins/*/inverseBindMatrices", Kind::Number, "accessors"},
    {"animations/*/name", Kind::String},
    {"animations/*/channels/*/sampler", Kind::Number},
    {"animations/*/channels/*/target/node", Kind::Number, "nodes"},
    {"animations/*/samplers/*/input", Kind::Number, "accessors"},
    {"animations/*/samplers/*/output", Kind::Number, "accessors"},
    {"extensionsRequired/*", Kind::String},
};

/// Without the others that a file requires, its geometry cannot be read.
constexpr std::string_view kHarmlessExtensions[] = {"KHR_mesh_quantization", "KHR_materials_unlit",
                                                    "KHR_materials_pbrSpecularGlossiness", "KHR_technique_webgl",
                                                    "KHR_texture_transform"};

Failure WrongType(const std::string& where, const Json& value) {
    return Failure{fmt::format("{} must not be {}", where.empty() ? "the file" : where, value.KindName())};
}

Result<> CheckValue(const Json& document, const Rule& rule, const Json& value, const std::string& where) {
    if (value.GetKind() != rule.kind) {
        return WrongType(where, value);
    }
    if (!rule.indexInto.empty()) {
        // A number that does not convert to an int becomes -1 and fails the range check like a
        // negative one. With an empty list no index passes, not even 0.
        const int index = value.AsInt().value_or(-1);
        if (index < 0 || static_cast<std::size_t>(index) >= document[rule.indexInto].Items().size()) {
            return Failure{fmt::format("{} is not an index of the {}", where, rule.indexInto)};
        }
    }
    return {};
}

Result<> CheckPath(const Json& document, const Rule& rule, std::string_view rest, const Json& value,
                   const std::string& where) {
    if (rest.empty()) {
        return CheckValue(document, rule, value, where);
    }
    const std::string_view step = rest.substr(0, rest.find('/'));
    // The last step has no slash after it, so removing its size plus 1 would overrun `rest`; the
    // minimum leaves it empty, which marks the end of the path.
    rest.remove_prefix(std::min(rest.size(), step.size() + 1));
    if (value.GetKind() != (step == "*" ? Kind::Array : Kind::Object)) {
        return WrongType(where, value);
    }
    int index = 0;
    for (const Json& item : value.Items()) {
        if (Result<> checked = CheckPath(document, rule, rest, item, fmt::format("{}/{}", where, index++)); !checked) {
            return checked;
        }
    }
    for (const JsonMember& member : value.Members()) {
        // A member that the rule does not name is passed over, so an absent one simply yields no
        // check.
        if (step != "?" && step != member.key) {
            continue;
        }
        if (Result<> checked = CheckPath(document, rule, rest, member.value, where + "/" + member.key); !checked) {
            return checked;
        }
    }
    return {};
}

/// A binary file is a header and then chunks, each led by its length and type; the first holds the JSON.
Result<std::string_view> JsonChunk(std::string_view bytes) {
    constexpr std::size_t kFileHeaderSize = 12;
    constexpr std::size_t kChunkHeaderSize = 8;
    std::string_view json;
    // Walks through to the last chunk even once the JSON is found, so a file cut off in its later
    // data is refused too. For example, a first chunk of length 20 has its content at bytes 20 to
    // 39, and the next chunk starts at byte 40.
    for (std::string_view rest = bytes.substr(std::min(bytes.size(), kFileHeaderSize)); !rest.empty();) {
        std::uint32_t length = 0;
        // Fewer than four bytes may be left. The copy then takes what there is, and the size check
        // below refuses the file, as a chunk header alone needs eight.
        std::memcpy(&length, rest.data(), std::min(rest.size(), sizeof length));
        if (rest.size() < kChunkHeaderSize + length) {
            return Failure{"the file is cut short"};
        }
        if (json.empty()) {
            json = rest.substr(kChunkHeaderSize, length);
        }
        rest.remove_prefix(kChunkHeaderSize + length);
    }
    // This is a view into `bytes`, which must outlive it.
    return json;
}

} // namespace

bool IsBinary(std::string_view bytes) {
    return bytes.starts_with("glTF");
}

Result<> CheckSchema(std::string_view bytes) {
    const Result<std::string_view> text = IsBinary(bytes) ? JsonChunk(bytes) : Result<std::string_view>(bytes);
    if (!text) {
        return Failure{text.Reason()};
    }
    // A repeated key would leave it open whether the value checked here is the one that is used
    // later, so such a file is refused.
    const Result<Json> document = Json::Parse(*text, Json::DuplicateKeys::Refuse);
    if (!document) {
        return Failure{document.Reason()};
    }
    for (const Rule& rule : kRules) {
        if (Result<> checked = CheckPath(*document, rule, rule.path, *document, ""); !checked) {
            return checked;
        }
    }
    // The dot matters: "2.0" passes, while "20.0" does not.
    if (!(*document)["asset"]["version"].String().starts_with("2.")) {
        return Failure{"only glTF 2 is supported"};
    }
    // The rules have already made sure that these items are strings. Only required extensions
    // count; one that a file merely uses does not stop it.
    for (const Json& extension : (*document)["extensionsRequired"].Items()) {
        if (std::ranges::count(kHarmlessExtensions, extension.String()) == 0) {
            return Failure{fmt::format("the extension {} is not supported", extension.String())};
        }
    }
    return {};
}

} // namespace Fenwyr::Engine::Gltf
