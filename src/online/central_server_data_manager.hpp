#pragma once

#include "core/text/ui_text_keys.hpp"
#include "records/character/small_records.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

class IPlayerCharacterData;

/// The central server's policy for new ids, new characters and access tokens.
class ICentralServerDataManager {
public:
    virtual ~ICentralServerDataManager() = default;

    virtual std::string GenerateCharacterId() = 0;
    virtual std::string GenerateMapSpawnInstanceId() = 0;
    /// May correct the faction; `errorMessage` says why a character may not be made.
    virtual bool CanCreateCharacter(int& dataId, int& entityId, int& factionId,
                                    const std::vector<CharacterDataBoolean>& publicBools,
                                    const std::vector<CharacterDataInt32>& publicInts,
                                    const std::vector<CharacterDataFloat32>& publicFloats,
                                    UITextKeys& errorMessage) = 0;
    virtual void SetNewPlayerCharacterData(IPlayerCharacterData& playerCharacterData, const std::string& characterName,
                                           int dataId, int entityId, int factionId,
                                           const std::vector<CharacterDataBoolean>& publicBools,
                                           const std::vector<CharacterDataInt32>& publicInts,
                                           const std::vector<CharacterDataFloat32>& publicFloats) = 0;
    virtual std::string GenerateAccessToken(const std::string& userId) = 0;
    virtual std::string GetUserIdFromAccessToken(const std::string& accessToken) = 0;
};

/// The policy that comes with the game. A token is the Base64 of the user id, "_" and 32 random hexadecimal digits.
class DefaultCentralServerDataManager : public ICentralServerDataManager {
public:
    std::string GenerateCharacterId() override;
    std::string GenerateMapSpawnInstanceId() override;
    /// Checks the class and then the entity; an unknown or locked faction becomes a random open one, or 0.
    bool CanCreateCharacter(int& dataId, int& entityId, int& factionId,
                            const std::vector<CharacterDataBoolean>& publicBools,
                            const std::vector<CharacterDataInt32>& publicInts,
                            const std::vector<CharacterDataFloat32>& publicFloats, UITextKeys& errorMessage) override;
    void SetNewPlayerCharacterData(IPlayerCharacterData& playerCharacterData, const std::string& characterName,
                                   int dataId, int entityId, int factionId,
                                   const std::vector<CharacterDataBoolean>& publicBools,
                                   const std::vector<CharacterDataInt32>& publicInts,
                                   const std::vector<CharacterDataFloat32>& publicFloats) override;
    std::string GenerateAccessToken(const std::string& userId) override;
    /// Everything before the token's last underscore, so that a user id may hold underscores itself. Throws
    /// `std::invalid_argument` for a token that is no Base64.
    std::string GetUserIdFromAccessToken(const std::string& accessToken) override;
};

} // namespace Fenwyr
