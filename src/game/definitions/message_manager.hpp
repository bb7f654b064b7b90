#pragma once

#include "engine/assets/asset.hpp"

#include <string>
#include <string_view>

namespace Fenwyr {

/// Turns an authored text with placeholders into the one that is shown.
class BaseMessageManager : public Engine::Asset {
public:
    virtual std::string ReplaceKeysToMessages(std::string_view format) const = 0;
};

/// Fills "@characterName", "@level" and the like from the playing character, or with "?" when there is none.
class DefaultMessageManager : public BaseMessageManager {
public:
    std::string ReplaceKeysToMessages(std::string_view format) const override;
};

} // namespace Fenwyr
