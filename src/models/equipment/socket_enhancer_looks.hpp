#pragma once

#include "models/model_visibility.hpp"

namespace Fenwyr {

class BaseItem;
struct CharacterItem;

/// Changes the look of the equipment entity on its node by the first enhancer in the item's sockets.
class SocketEnhancerLook : public Engine::Component {
protected:
    void OnCreate() override;
    /// Null when no socket holds an enhancer.
    virtual void ShowEnhancer(const BaseItem* enhancer) = 0;

private:
    void OnItemChanged(const CharacterItem& item);
};

/// Makes ornaments from templates.
class InstantiateObjectsByEquipmentEntitySockets final : public SocketEnhancerLook {
public:
    struct ObjectSetting {
        Engine::Node* prefab = nullptr;
        Vector3 localPosition;
        Vector3 localEulerAngles;
        Vector3 localScale = Math::kOne;

        void Describe(Engine::Fields& fields);
    };

    struct Setting {
        BaseItem* socketEnhancerItem = nullptr;
        std::vector<ObjectSetting> instantiatingObjects;

        void Describe(Engine::Fields& fields);
    };

    std::vector<ObjectSetting> defaultInstantiatingObjects;
    /// The first for an enhancer that has any objects counts.
    std::vector<Setting> settingsBySocketEnhancerItem;
    /// Holds the ornaments and nothing else.
    Engine::Ref<Engine::Node> container;

    void Describe(Engine::Fields& fields) override;

private:
    void ShowEnhancer(const BaseItem* enhancer) override;
};

/// Switches ornaments that are part of the model.
class ToggleObjectsByEquipmentEntitySockets final : public SocketEnhancerLook {
public:
    struct Setting {
        BaseItem* socketEnhancerItem = nullptr;
        NodeList togglingObjects;

        void Describe(Engine::Fields& fields);
    };

    NodeList defaultTogglingObjects;
    /// The first for an enhancer that has any objects counts.
    std::vector<Setting> settingsBySocketEnhancerItem;

    void Describe(Engine::Fields& fields) override;

private:
    void ShowEnhancer(const BaseItem* enhancer) override;
};

} // namespace Fenwyr
