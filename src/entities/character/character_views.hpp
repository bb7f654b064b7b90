#pragma once

#include "engine/base/math/math.hpp"

#include <string>

/// What the templates that characters put on screen implement. A template without its interface is only shown.
namespace Fenwyr {

class BaseCharacterEntity;
class BasePlayerCharacterEntity;
struct ChatMessage;

/// The name plate over a character.
class ICharacterPlate {
public:
    virtual ~ICharacterPlate() = default;
    virtual void ShowCharacter(BaseCharacterEntity& character) = 0;
};

class IChatBubble {
public:
    virtual ~IChatBubble() = default;
    virtual void ShowChatMessage(const ChatMessage& message) = 0;
};

/// Flies from a killed monster to a rewarded player. It is a pooled network template that is never spawned.
class IExpBubble {
public:
    virtual ~IExpBubble() = default;
    virtual void Setup(BasePlayerCharacterEntity& target) = 0;
};

/// Marks where a player sells.
class IPrivateShop {
public:
    virtual ~IPrivateShop() = default;
    virtual void Setup(const std::string& shopName) = 0;
};

} // namespace Fenwyr
