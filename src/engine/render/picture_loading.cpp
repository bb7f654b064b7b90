/*
 * Turns content keys into textures, sprites and fonts, and hands failures back as text. Textures
 * and sprites share `ReadPicture`; a sprite also goes through a `SpriteSheet`, which joins the
 * picture with its optional `.sprite` notes and places it in the atlas or in a texture of its own.
 * `Sprite::Load` then applies the notes to a new sprite and cuts its region down to one frame if
 * the key names one. Sheets in the atlas are kept for the rest of the run.
 */
#include "engine/assets/content.hpp"
#include "engine/assets/model_data.hpp"
#include "engine/assets/resource.hpp"
#include "engine/base/files.hpp"
#include "engine/base/text/json.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace Fenwyr::Engine {
namespace {

Result<Picture> ReadPicture(std::string_view key) {
    const Result<std::string> bytes = Content::Read(key);
    if (!bytes) {
        return Failure{bytes.Reason()};
    }
    Result<Picture> picture = Picture::Decode(*bytes);
    if (!picture) {
        return Failure{fmt::format("{}: {}", key, picture.Reason())};
    }
    return picture;
}

/// A picture file with the notes that lie beside it.
struct SpriteSheet {
    TextureRegion region;
    Json notes;

    static Result<std::shared_ptr<SpriteSheet>> Load(std::string_view key) {
        // The atlas never gives room back, so what went into it is not read a second time.
        static std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> s_inAtlas;
        if (const auto known = s_inAtlas.find(key); known != s_inAtlas.end()) {
            return known->second;
        }
        Result<Picture> picture = ReadPicture(key);
        // The notes are read before anything goes into the atlas, so a broken `.sprite` file takes
        // up no room there.
        Result<Json> notes = ReadNotes(fmt::format("{}.sprite", key));
        if (!picture || !notes) {
            return Failure{picture ? notes.Reason() : picture.Reason()};
        }
        auto sheet = std::make_shared<SpriteSheet>(TextureRegion{}, std::move(*notes));
        if (std::max(picture->width, picture->height) <= Atlas::kLargestSide) {
            sheet->region = Atlas::Add(*picture);
            s_inAtlas.emplace(key, sheet);
        } else {
            // A picture too large for the atlas gets its own texture and stays out of `s_inAtlas`,
            // which would hold that texture for good.
            sheet->region = TextureRegion::Whole(std::make_shared<Texture>(std::move(*picture)));
        }
        return sheet;
    }

    static Result<Json> ReadNotes(const std::string& key) {
        // Notes are optional: no file counts as an empty object, which leaves the sprite's
        // defaults alone. A file that is there but cannot be read or parsed is a failure.
        if (!Content::Locate(key)) {
            return Json::Object();
        }
        const Result<std::string> text = Content::Read(key);
        Result<Json> notes = text ? Json::Parse(*text) : Failure{text.Reason()};
        return notes ? std::move(notes) : Failure{fmt::format("{}: {}", key, notes.Reason())};
    }
};

/// Leaves the numbers alone when the note is absent; false when it is anything but a list of so many numbers.
bool ReadNumbers(const Json& note, std::initializer_list<float*> numbers) {
    if (note.IsNull()) {
        return true;
    }
    std::size_t index = 0;
    for (float* number : numbers) {
        const std::optional<float> value = note[index++].AsFloat();
        if (!value) {
            return false;
        }
        *number = *value;
    }
    // Extra entries fail too: five numbers for a border of four are refused, though the first four
    // have been written by then.
    return note.Size() == numbers.size();
}

bool ApplyNotes(const Json& notes, Sprite& sprite) {
    SpriteBorder& border = sprite.border;
    if (notes.Has("pixelsPerUnit")) {
        // A value that is not a number becomes 0 and so fails the test below, as zero and negative
        // ones do.
        sprite.pixelsPerUnit = notes["pixelsPerUnit"].AsFloat().value_or(0.0f);
    }
    return sprite.pixelsPerUnit > 0.0f && ReadNumbers(notes["pivot"], {&sprite.pivot.x, &sprite.pivot.y}) &&
           ReadNumbers(notes["border"], {&border.left, &border.bottom, &border.right, &border.top});
}

// A frame is given relative to its picture and is clipped to it. With the sheet at (100, 50) and
// 64 by 64 in size, a frame of 48, 0, 32, 32 becomes 148, 50, 16, 32. `ReadNumbers` accepts an
// absent note, so an unknown frame name has to be caught by the test for an empty rectangle.
bool CutToFrame(const Json& note, Rect& texels) {
    Rect frame;
    if (!ReadNumbers(note, {&frame.x, &frame.y, &frame.width, &frame.height})) {
        return false;
    }
    texels = texels.Intersection({texels.x + frame.x, texels.y + frame.y, frame.width, frame.height});
    return !texels.IsEmpty();
}

} // namespace

Result<std::shared_ptr<Texture>> Texture::Load(std::string_view key) {
    Result<Picture> picture = ReadPicture(key);
    if (!picture) {
        return Failure{picture.Reason()};
    }
    return std::make_shared<Texture>(std::move(*picture), Usage::Surface);
}

Result<std::shared_ptr<Sprite>> Sprite::Load(std::string_view key) {
    const auto [file, frame] = ModelKey::Split(key);
    const Result<std::shared_ptr<SpriteSheet>> loaded = Resources::Get<SpriteSheet>(file);
    if (!loaded) {
        return Failure{loaded.Reason()};
    }
    const std::shared_ptr<SpriteSheet>& sheet = *loaded;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = frame.empty() ? Files::Stem(file) : std::string(frame);
    // Holding the texture through its sheet keeps the sheet shared for the other frames.
    sprite->region = {std::shared_ptr<Texture>(sheet, sheet->region.texture.get()), sheet->region.texels};
    if (!ApplyNotes(sheet->notes, *sprite)) {
        return Failure{fmt::format("{}.sprite: the border, pivot or pixels per unit is wrong", file)};
    }
    // Pivot, border and pixels per unit come from the notes of the whole sheet, so its frames
    // share them; only the rectangle is the frame's own.
    if (!frame.empty() && !CutToFrame(sheet->notes["frames"][frame], sprite->region.texels)) {
        return Failure{fmt::format("{} has no frame \"{}\"", file, frame)};
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->region = TextureRegion::Whole(std::move(texture));
    return sprite;
}

Result<std::shared_ptr<Font>> Font::Load(std::string_view key) {
    Result<std::string> bytes = Content::Read(key);
    if (!bytes) {
        return Failure{bytes.Reason()};
    }
    Result<std::shared_ptr<Font>> font = Decode(std::move(*bytes));
    return font ? std::move(font) : Failure{fmt::format("{}: {}", key, font.Reason())};
}

const std::shared_ptr<Font>& Font::Default() {
    // An initialiser that throws leaves the static unset, so a later call tries again. Once
    // loaded, the font stays for the rest of the run.
    static const std::shared_ptr<Font> s_font = [] {
        const Result<std::shared_ptr<Font>> font = Resources::Get<Font>("fonts/regular.ttf");
        if (!font) {
            throw std::runtime_error(font.Reason());
        }
        return *font;
    }();
    return s_font;
}

} // namespace Fenwyr::Engine
