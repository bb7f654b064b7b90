#include "engine/render/camera.hpp"
#include "engine/render/renderers/world_text.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/keep_apart_on_screen.hpp"
#include "support/frames.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

void OpenEye() {
    InstallScreens();
    Node& eye = Node::Create("Eye");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
}

/// A plate of 1 by 0.2 metres that stands in the world.
Node& Plate(const std::string& name, const Vector3& at) {
    Node& plate = ShowScreen(fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{"size": [100, 20]}},
        "Canvas": {{"mode": "World"}}, "Image": {{}}, "KeepApartOnScreen": {{}}}}}})",
                                         name))
                      .Child(0);
    plate.SetParent(nullptr, Keep::LocalPose);
    plate.SetLocalPose(at, Math::kIdentity, Vector3(0.01f));
    return plate;
}

Rect BoxOf(const Node& label) {
    return label.FindComponent<KeepApartOnScreen>()->ScreenBox().value();
}

void ExpectApart(const std::vector<Node*>& labels) {
    for (std::size_t index = 0; index < labels.size(); ++index) {
        for (std::size_t other = index + 1; other < labels.size(); ++other) {
            EXPECT_FALSE(BoxOf(*labels[index]).Overlaps(BoxOf(*labels[other])))
                << labels[index]->name << " and " << labels[other]->name;
        }
    }
}

// Plates that would cover each other stack up the screen, the nearest lowest; a hidden one takes no room, one clear of
// the others stays put, and each goes back to its place once nothing is in its way.
TEST(KeepApartOnScreen, CoveringPlatesStackUpTheScreenNearestLowest) {
    OpenEye();
    Node& near = Plate("Near", {0, 0, 5});
    Node& hidden = Plate("Hidden", {0, 0, 5.5f});
    Node& middle = Plate("Middle", {0.1f, 0, 6});
    Node& far = Plate("Far", {0, 0, 7});
    Node& aside = Plate("Aside", {3, 0, 5});
    hidden.FindComponent<Canvas>()->SetEnabled(false);
    StepFrames(1);

    ExpectApart({&near, &middle, &far, &aside});
    EXPECT_EQ(near.Position(), Vector3(0, 0, 5));
    EXPECT_EQ(aside.Position(), Vector3(3, 0, 5));
    EXPECT_GT(middle.Position().y, 0.0f);
    EXPECT_NEAR(BoxOf(middle).y, BoxOf(near).Max().y + 2.0f, 0.01f);
    EXPECT_GE(BoxOf(far).y, BoxOf(middle).Max().y);

    near.FindComponent<Canvas>()->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(middle.Position(), Vector3(0.1f, 0, 6));
    EXPECT_GT(far.Position().y, 0.0f);
    far.FindComponent<KeepApartOnScreen>()->SetEnabled(false);
    EXPECT_EQ(far.Position(), Vector3(0, 0, 7));
}

// Labels of text on things that lie together, such as the items of one kill, are kept apart too.
TEST(KeepApartOnScreen, WorldTextsLyingTogetherAreKeptApart) {
    OpenEye();
    std::vector<Node*> labels;
    for (const char* name : {"Driftwood", "Stiltcrab", "Bare Hands"}) {
        Node& label = Node::Create(name);
        label.SetPosition({0.1f * static_cast<float>(labels.size()), 0, 4});
        label.AddComponent<WorldText>().text = name;
        label.AddComponent<KeepApartOnScreen>();
        labels.push_back(&label);
    }
    StepFrames(1);
    ExpectApart(labels);
    EXPECT_EQ(labels[0]->Position(), Vector3(0, 0, 4));
}

// Two plates at almost the same distance keep their order as they step back and forth, and swap once one is clearly
// nearer.
TEST(KeepApartOnScreen, NeighboursAtOneDistanceDoNotSwapAtEveryStep) {
    OpenEye();
    Node& first = Plate("First", {0, 0, 5});
    Node& second = Plate("Second", {0.2f, 0, 5.1f});
    StepFrames(1);
    ASSERT_GT(second.FindComponent<KeepApartOnScreen>()->Lift(), 0.0f);
    second.SetPosition({0.2f, 0, 4.9f});
    StepFrames(1);
    EXPECT_GT(second.FindComponent<KeepApartOnScreen>()->Lift(), 0.0f);
    EXPECT_EQ(first.FindComponent<KeepApartOnScreen>()->Lift(), 0.0f);
    second.SetPosition({0.2f, 0, 4});
    StepFrames(1);
    EXPECT_EQ(second.FindComponent<KeepApartOnScreen>()->Lift(), 0.0f);
    EXPECT_GT(first.FindComponent<KeepApartOnScreen>()->Lift(), 0.0f);
    ExpectApart({&first, &second});
}

} // namespace
} // namespace Fenwyr::Engine
