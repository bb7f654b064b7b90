#pragma once

#include "engine/replication/messaging/request.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>
#include <vector>

namespace Fenwyr {
namespace UI {

/// "99+" from 99 up, "10+" to "90+" by tens from 10, else the number itself.
std::string CountBadgeText(int count);
/// The objects and the texts are shown while the count is above 0, and every text reads the badge.
void SetCountBadge(int count, const NodeList& objects, const std::vector<TextRef>& texts);

} // namespace UI

/// A badge of how many things wait, asked for each time it is enabled.
class UINotificationBadge : public UIBase {
public:
    NodeList notificationObjects;
    std::vector<TextRef> notificationCountTexts;

    /// Lists the actions `Refresh` and `SetNotificationCount`.
    void Describe(Engine::Fields& fields) override;

    /// Asks for the count; without the handlers to ask, the badge shows none.
    virtual void Refresh() = 0;
    void SetNotificationCount(int count);

protected:
    void OnEnable() override;
    void OnDestroy() override;

    /// Hands the answer to its hub, then shows its count while the badge still exists.
    template <typename Message>
    ResponseCallback<Message> ShowCountAfter(void (*hub)(const ResponseContext&, AckResponseCode, const Message&)) {
        return [self = Engine::Ref<UINotificationBadge>(this), hub](const ResponseContext& context,
                                                                    AckResponseCode code, const Message& response) {
            hub(context, code, response);
            if (self) {
                self->SetNotificationCount(response.notificationCount);
            }
        };
    }
};

} // namespace Fenwyr
