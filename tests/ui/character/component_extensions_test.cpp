#include "character_fixture.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "standins/web_stand_in.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"
#include "ui/character/ui_component_extensions.hpp"

namespace Fenwyr::Testing {
namespace {

class ComponentExtensions : public CharacterViewTest {
protected:
    void SetUp() override {
        CharacterViewTest::SetUp();
        Show(R"({"name": "Picture", "components": {"Image": {}}})");
        web.On("GET", "/icon.png", WebAnswer{.body = Engine::Picture::Filled(3, 2).EncodePng()});
    }

    Engine::Image& Picture() const { return Get<Engine::Image>("Picture"); }

    WebStandIn web;
};

TEST_F(ComponentExtensions, OfTwoLoadsForOnePictureTheOneAskedForLastCounts) {
    // Holding the answer keeps the first download unfinished while the second call is made, so the
    // older load is the one to end last.
    web.Hold("/icon.png");
    SetRawImageExternalTexture(&Picture(), web.Url("/icon.png"));
    // A blank address asks for no picture, and the widget is hidden at once without waiting for
    // the held answer.
    SetRawImageExternalTexture(&Picture(), " ");
    EXPECT_FALSE(IsShown("Picture"));
    web.Release();
    // The held request must really have been made; otherwise the checks below could pass before
    // the late answer had any chance to bring the picture back.
    StepUntil([&] { return web.CountRequests("/icon.png") == 1; });
    PassTime(1);
    EXPECT_FALSE(IsShown("Picture"));
    EXPECT_FALSE(Picture().GetTexture());

    SetRawImageExternalTexture(&Picture(), web.Url("/icon.png"));
    StepUntil([&] { return Picture().GetTexture() != nullptr; });
    EXPECT_TRUE(IsShown("Picture"));
    EXPECT_EQ(Picture().GetTexture()->Width(), 3);
}

TEST_F(ComponentExtensions, AFailedDownloadShowsTheDefaultOrHidesThePicture) {
    // Lives until the end of the test, so it spans both failed downloads.
    const ExpectedErrors errors("Error occuring when load texture from");
    auto fallback = std::make_shared<Engine::Texture>(Engine::Picture::Filled(5, 5));
    SetRawImageExternalTexture(&Picture(), web.Url("/missing.png"), fallback);
    StepUntil([&] { return Picture().GetTexture() != nullptr; });
    EXPECT_EQ(Picture().GetTexture(), fallback);

    SetRawImageExternalTexture(&Picture(), web.Url("/missing.png"));
    StepUntil([&] { return !IsShown("Picture"); });
    EXPECT_FALSE(Picture().GetTexture());
}

} // namespace
} // namespace Fenwyr::Testing
