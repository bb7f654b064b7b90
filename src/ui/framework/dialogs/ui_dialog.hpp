#pragma once

#include "ui/framework/ui_base.hpp"

#include <functional>
#include <string>

namespace Fenwyr {

/// A view with a title and a message, which closes once it is answered. A new request replaces an open one.
class UIDialog : public UIBase {
public:
    TextRef uiTextTitle;
    TextRef uiTextDescription;

    void Describe(Engine::Fields& fields) override;

    std::string Title() const;
    void SetTitle(std::string_view title);
    std::string Description() const;
    void SetDescription(std::string_view description);

protected:
    void ShowRequest(std::string_view title, std::string_view description);
    /// Calls the callback, if any, and closes unless the callback has made a new request.
    void Answer(std::function<void()> callback);

private:
    int _requestCount = 0;
};

} // namespace Fenwyr
