/*
 * Draws small scenes and checks single pixels, draw statistics and the behaviour of the window.
 * The fixture sets up a camera over a black world, and a test then changes the scene and asks for
 * the colour at a world point or a screen pixel. Each such question captures a new picture, so
 * changes made between two questions take effect at once. The tests at the end open real windows,
 * and therefore change environment variables and put them back before the first check that could
 * leave the test.
 */
#include "engine/assets/content.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/module.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/render/renderers/lod_group.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/renderers/tilemap.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/world/light.hpp"
#include "engine/scene/instantiate.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Fenwyr::Engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A camera ten metres before the origin that looks along +Z at a black world.
class DrawingTest : public testing::Test {
protected:
    // The members are initialised before this body, so the camera already exists here and the
    // quality values have been copied.
    DrawingTest() {
        Testing::FailOnLoggedErrors();
        InstallRender();
        Screen::SetResolution(160, 120, FullScreenMode::Windowed);
        _camera.GetNode().SetPosition({0, 0, -10});
        _camera.background = CameraBackground::SolidColor;
        _camera.backgroundColor = Color::Black();
    }
    ~DrawingTest() override {
        // The level goes first, so that whatever it changes in the pipeline or the settings is
        // then overwritten by the saved copies.
        Quality::SetLevel(_level);
        Quality::Pipeline() = _pipeline;
        Quality::Settings() = _quality;
    }

    static MeshRenderer& AddCube(const Vector3& position, const Color& color, const Vector3& size = Vector3(2.0f)) {
        auto& cube = Node::Create("Cube").AddComponent<MeshRenderer>();
        // The built-in cube is one unit wide, so the default size of 2 reaches one unit to each
        // side of the position.
        cube.GetNode().SetLocalPose(position, Math::kIdentity, size);
        cube.mesh = *MeshData::Load("builtin:cube");
        cube.SetMaterial(
            std::make_shared<Material>(color, Shading::Unlit, color.a < 1.0f ? Blending::Fade : Blending::Opaque));
        return cube;
    }

    /// Red on the left and blue on the right.
    static std::shared_ptr<Texture> TwoColours() {
        Picture picture = Picture::Filled(8, 1, kRed);
        // The picture is a single row, so the four pixels from x = 4 onwards are its right half.
        std::fill_n(&picture.At(4, 0), 4, kBlue);
        return std::make_shared<Texture>(picture, Texture::Usage::Surface);
    }

    // Pictures count rows from the top and screen points from the bottom: on a screen 120 high, y
    // = 0 is row 119.
    static Pixel OnScreen(int x, int y) { return Drawing::Capture()->At(x, Screen::Height() - 1 - y); }

    Pixel Seen(const Vector3& point) const {
        // The conversion to whole numbers cuts off the fraction, which gives the pixel that
        // contains the point. The depth in z is dropped.
        const Vector2Int pixel(_camera.WorldToScreenPoint(point));
        return OnScreen(pixel.x, pixel.y);
    }

    Camera& _camera = Node::Create("Camera").AddComponent<Camera>();
    const int _level = Quality::Level();
    const QualitySettings _quality = Quality::Settings();
    const PipelineSettings _pipeline = Quality::Pipeline();
};

TEST_F(DrawingTest, ShowsThingsWhereTheCameraSaysTheyAre) {
    MeshRenderer& cube = AddCube({4, 3, 0}, Color::Red());
    // Twice as far from the camera and twice as far off its axis, so this cube sits exactly behind
    // the red one and appears once that is gone.
    AddCube({8, 6, 10}, Color::Blue());
    EXPECT_EQ(Seen({4, 3, 0}), kRed);
    EXPECT_EQ(Seen({-4, 3, 0}), kBlack);

    cube.forceRenderingOff = true;
    EXPECT_EQ(Seen({4, 3, 0}), kBlue);
    cube.forceRenderingOff = false;
    cube.GetNode().SetLayer(31);
    // A mask of 1 has only the bit of layer 0, which leaves out the red cube on layer 31.
    _camera.cullingMask = 1;
    EXPECT_EQ(Seen({4, 3, 0}), kBlue);
}

TEST_F(DrawingTest, BlendsBackToFrontUnlessOrdered) {
    AddCube({0, 0, 0}, Color::Red().WithAlpha(0.8f));
    MeshRenderer& far = AddCube({0, 0, 4}, Color::Blue().WithAlpha(0.8f));
    // Blue over black gives 0.8 * 255 = 204. Red drawn over it gives 204 in red and leaves 0.2 *
    // 204 = 41 of the blue.
    EXPECT_EQ(Seen({}), (Pixel{204, 0, 41, 255}));
    // The higher order makes the far cube draw last despite its distance, so the two amounts
    // change places.
    far.sortingOrder = 1;
    EXPECT_EQ(Seen({}), (Pixel{41, 0, 204, 255}));
}

TEST_F(DrawingTest, CastsShadowsFromOutsideTheView) {
    // The light points straight down, so the roof's shadow covers x and z from -1 to 1 on the
    // ground.
    Node::Create("Sun").AddComponent<Light>().GetNode().SetEulerAngles({90, 0, 0});
    _camera.GetNode().SetPosition({0, 5, -5});
    _camera.GetNode().LookAt({});
    MeshRenderer& ground = AddCube({0, -0.5f, 0}, Color::Gray(), {200, 1, 200});
    ground.materials[0]->shading = Shading::Lit;
    // At a height of 30 the roof is far above what the camera sees, but its shadow falls into the
    // view.
    MeshRenderer& roof = AddCube({0, 30, 0}, Color::Red());
    const Pixel sunlit = Seen({3, 0, 0});

    for (const int cascades : {1, 2, 3, 4}) {
        Quality::Pipeline().shadowCascadeCount = cascades;
        EXPECT_LT(Seen({}).r, sunlit.r - 40) << cascades;
        // A point just outside the shadow must keep the full light, whichever number of cascades
        // divides the view.
        EXPECT_EQ(Seen({-2, 0, 1}), sunlit) << cascades;
    }
    ground.receiveShadows = false;
    EXPECT_EQ(Seen({}), sunlit);
    ground.receiveShadows = true;
    // The ground receives shadows again here, so the light can only return because the roof no
    // longer casts one.
    roof.shadowCastingMode = ShadowCastingMode::Off;
    EXPECT_EQ(Seen({}), sunlit);
}

TEST_F(DrawingTest, AMirroredMeshIsLitLikeAnyOther) {
    Node::Create("Sun").AddComponent<Light>().GetNode().SetEulerAngles({30, 0, 0});
    AddCube({-2, 0, 0}, Color::Gray()).materials[0]->shading = Shading::Lit;
    // A negative width turns the winding of the triangles around. If that were not allowed for,
    // front and back faces would be confused.
    AddCube({2, 0, 0}, Color::Gray(), {-2, 2, 2}).materials[0]->shading = Shading::Lit;
    EXPECT_EQ(Seen({2, 0, -1}), Seen({-2, 0, -1}));
}

TEST_F(DrawingTest, CopiesShareADrawCallAndTheUnseenCostNothing) {
    const MeshRenderer& cube = AddCube({}, Color::Red());
    // Statistics describe a drawn picture, so one has to be captured before they are read.
    ASSERT_TRUE(Drawing::Capture());
    const DrawStatistics one = Drawing::Statistics();
    for (int copy = 0; copy < 100; ++copy) {
        // Even copies stand at z = 0 to 98 in front of the camera, odd ones at -21 to -119 behind
        // it.
        Instantiate(cube, {.position = Vector3(0, 0, copy % 2 == 0 ? copy : -copy - 20)});
    }
    ASSERT_TRUE(Drawing::Capture());
    EXPECT_EQ(Drawing::Statistics().drawCalls, one.drawCalls);
    // The 50 visible copies add 12 triangles each, and the 50 behind the camera add none.
    EXPECT_EQ(Drawing::Statistics().triangles, one.triangles + 50 * 12);
}

TEST_F(DrawingTest, ACrowdSkinnedOnTheDeviceLooksLikeItsBakedPoses) {
    Node& crowd = Node::Create("Crowd");
    for (int index = 0; index < 24; ++index) {
        // The division is between integers on purpose: it gives rows of six, with x from -5 to 5
        // and y from -4 to 2.
        const Vector3 place(index % 6 * 2 - 5, index / 6 * 2 - 4, -2);
        Node& person = Instantiate(*Content::Find<Node>("models/human.glb"), {.parent = &crowd, .position = place});
        // Every figure bends by a different angle, from 0 to 345 degrees, so one pose used for the
        // whole crowd would be noticed.
        person.FindDescendant("Spine")->SetLocalEulerAngles({0, 0, index * 15});
    }
    const Picture skinned = *Drawing::Capture();
    // Fewer than five calls for 24 figures means that they are drawn together although their poses
    // differ.
    EXPECT_LT(Drawing::Statistics().drawCalls, 5);

    for (SkinnedMeshRenderer* renderer : crowd.FindAllInChildren<SkinnedMeshRenderer>()) {
        auto& statue = renderer->GetNode().AddComponent<MeshRenderer>();
        // The statue hangs on the renderer's own node and replaces it in place, with the current
        // pose fixed in its vertices.
        statue.mesh = renderer->BakeMesh();
        statue.materials = renderer->materials;
        renderer->SetEnabled(false);
    }
    const Picture baked = *Drawing::Capture();
    int covered = 0;
    int different = 0;
    for (std::size_t index = 0; index < baked.pixels.size(); ++index) {
        covered += baked.pixels[index] != kBlack;
        // Small differences of up to 8 levels are rounding and do not count. Larger ones may
        // affect less than 2% of the covered pixels, which leaves room for edges.
        different += std::abs(baked.pixels[index].r - skinned.pixels[index].r) > 8;
    }
    // Two empty pictures would agree perfectly, so the crowd has to cover a real part of the
    // screen.
    EXPECT_GT(covered, 1000);
    EXPECT_LT(different, covered / 50);
}

TEST_F(DrawingTest, DetailGroupsSwitchByScreenHeight) {
    Quality::Settings().lodBias = 1.0f;
    MeshRenderer& fine = AddCube({}, Color::Red());
    MeshRenderer& coarse = AddCube({}, Color::Blue());
    // The group sits on the first cube's node but also switches the second one, which lies at the
    // same place. Each level gives the smallest share of the screen's height at which it is shown.
    fine.GetNode().AddComponent<LodGroup>().levels = {{0.15f, {&fine}}, {0.05f, {&coarse}}};
    // The share shrinks with the distance: 14 metres leave 10/14 of it and 40 metres a quarter,
    // which passes 0.15 and then 0.05. The last entry returns to 10 to check that the group
    // switches back.
    for (const auto& [distance, shown] : {std::pair(10.0f, kRed), {14.0f, kBlue}, {40.0f, kBlack}, {10.0f, kRed}}) {
        _camera.GetNode().SetPosition({0, 0, -distance});
        EXPECT_EQ(Seen({}), shown) << distance;
    }
    _camera.GetNode().SetPosition({0, 0, -14.0f});
    // A bias of 2 doubles the share that is compared, so the fine level already shows at 14
    // metres.
    Quality::Settings().lodBias = 2.0f;
    EXPECT_EQ(Seen({}), kRed);
}

TEST_F(DrawingTest, SpritesFlipAndTilesTint) {
    auto& hero = Node::Create("Hero").AddComponent<SpriteRenderer>();
    hero.sprite = Sprite::FromTexture(TwoColours());
    // At one pixel per unit the sprite is 8 units wide and reaches from x = -4 to 4, so x = -2
    // lies in its left half.
    hero.sprite->pixelsPerUnit = 1.0f;
    EXPECT_EQ(Seen({-2, 0, 0}), kRed);
    hero.flipX = true;
    EXPECT_EQ(Seen({-2, 0, 0}), kBlue);

    auto& floor = Node::Create("Floor").AddComponent<Tilemap>();
    // The first row is the upper one. With cells of 2 by 2, the point (3, 3) falls on its '#' and
    // (1, 3) on its '.'.
    floor.rows = {".#", "#."};
    floor.tiles["#"] = std::make_shared<Sprite>("White", Atlas::White());
    floor.cellSize = {2, 2};
    floor.color = Color::Green();
    floor.sortingOrder = -1;
    EXPECT_EQ(Seen({3, 3, 0}), kGreen);
    EXPECT_EQ(Seen({1, 3, 0}), kBlack);
    // Tile and hero overlap here. The tilemap's order of -1 puts it behind, and the flipped hero
    // is red on its right.
    EXPECT_EQ(Seen({1, 0.25f, 0}), kRed);
}

TEST_F(DrawingTest, LinesLoopAndScroll) {
    auto& line = Node::Create("Path").AddComponent<LineRenderer>();
    line.points = {{-4, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    line.width = 1.0f;
    Material& material = *line.OwnMaterials().front();
    material.texture = TwoColours();
    // The texture runs along the line by length, so a scale of 1/8 stretches it once over the
    // first 8 units. At x = -2 the coordinate is 2 / 8 = 0.25, which is red.
    material.textureScale.x = 0.125f;
    EXPECT_EQ(Seen({-2, 0, 0}), kRed);
    // The coordinate becomes 0.25 - 0.5 = -0.25, which wraps around to 0.75 in the blue half.
    material.textureOffset.x = -0.5f;
    EXPECT_EQ(Seen({-2, 0, 0}), kBlue);

    EXPECT_EQ(Seen({0, 2, 0}), kBlack);
    // The closing piece runs from (4, 4) back to (-4, 0) and so passes through (0, 2).
    line.loop = true;
    EXPECT_NE(Seen({0, 2, 0}), kBlack);
}

TEST_F(DrawingTest, CamerasStackByDepthInTheirViewports) {
    AddCube({}, Color::Red(), {100, 100, 1});
    AddCube({0, 0, -5}, Color::Blue(), Math::kOne).GetNode().SetLayer(5);
    _camera.cullingMask = 1;
    _camera.depth = 1.0f;
    // The copy takes over the camera's pose and depth; what differs is set below.
    Camera& inset = Instantiate(_camera);
    inset.cullingMask = 1 << 5;
    inset.background = CameraBackground::Nothing;
    // The upper right quarter covers pixels from (80, 60) on. Its middle, (120, 90), is where the
    // blue cube appears.
    inset.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    inset.depth = 0.0f;
    // With the lower depth the inset is drawn first, and the main camera then paints over it.
    EXPECT_EQ(OnScreen(120, 90), kRed);
    inset.depth = 2.0f;
    EXPECT_EQ(OnScreen(120, 90), kBlue);
    // Inside the inset but beside its cube, the red stays visible because this camera clears no
    // background.
    EXPECT_EQ(OnScreen(85, 65), kRed);
}

TEST_F(DrawingTest, ACameraTextureShowsUprightOnTheScreen) {
    AddCube({0, 4, 0}, Color::Red());
    _camera.backgroundColor = Color::Blue();
    _camera.targetTexture = Texture::CreateCameraTarget(40, 40);
    DrawList list;
    list.AddImage({0, 0, 100, 100}, TextureRegion::Whole(_camera.targetTexture));
    // The list is handed over anew for each picture, and the camera given as the owner ties the
    // listener to it.
    Drawing::OnCollect().Add(&_camera, [&list] { Drawing::ShowOnScreen(list); });
    // The cube is above the centre of the view, so it must appear in the upper part of the image.
    // Upside down it would be at y = 14.
    EXPECT_EQ(OnScreen(50, 86), kRed);
    EXPECT_EQ(OnScreen(50, 14), kBlue);
    // Beside the image the screen stays black, since the camera now draws into its texture and not
    // on the screen.
    EXPECT_EQ(OnScreen(130, 100), kBlack);
}

TEST_F(DrawingTest, ScreenListsGoByOrderAndTheOverlayLastsOneFrame) {
    DrawList upper;
    DrawList lower;
    upper.AddRect({0, 0, 10, 10}, Color::Red());
    lower.AddRect({0, 0, 20, 20}, Color::Blue());
    Drawing::OnCollect().Add(&_camera, [&] {
        // The list with the higher order is handed over first, so that the order and not the
        // sequence of calls must decide.
        Drawing::ShowOnScreen(upper, 1);
        Drawing::ShowOnScreen(lower, 0);
    });
    EXPECT_EQ(OnScreen(5, 5), kRed);

    // Added after the atlas reached the device.
    Drawing::Overlay().AddImage({0, 0, 10, 10}, Atlas::Add(Picture::Filled(30, 30, kGreen)));
    EXPECT_EQ(OnScreen(5, 5), kGreen);
    // Both lists and the overlay fit into a single call, although the overlay's picture is new in
    // the atlas.
    EXPECT_EQ(Drawing::Statistics().screenDrawCalls, 1);
    // Capturing leaves the overlay in place, and only a stepped frame ends it.
    Testing::StepFrames(1);
    EXPECT_EQ(OnScreen(5, 5), kRed);
}

TEST_F(DrawingTest, DrawsEveryFrameOnlyWhenAskedAndSurvivesANewWindow) {
    AddCube({}, Color::Red());
    int drawnFrames = 0;
    Drawing::OnCollect().Add(&_camera, [&drawnFrames] { ++drawnFrames; });
    Drawing::SetDrawsEveryFrame(true);
    // There is no window yet, so this frame is not drawn, even though drawing was asked for.
    Testing::StepFrames(1);
    ASSERT_TRUE(Screen::Open());
    Testing::StepFrames(2);
    Drawing::SetDrawsEveryFrame(false);
    Testing::StepFrames(4);
    // The two frames with an open window count; the four after switching off do not.
    EXPECT_EQ(drawnFrames, 2);

    Screen::Close();
    // Pictures can still be captured after the window that was drawn to has closed.
    EXPECT_EQ(Seen({}), kRed);
}

TEST(Screen, NoDisplayGivesOneLine) {
    const char* const asked = getenv("SDL_VIDEODRIVER");
    // The value is copied, because the pointer from getenv may become invalid once the variable is
    // changed.
    const std::string driver = asked ? asked : "";
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11,offscreen", 1);
    const Result<> opened = Screen::Open();
    // The driver is put back before the checks, since a failed ASSERT leaves the test at once.
    if (asked) {
        setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    ASSERT_FALSE(opened);
    EXPECT_TRUE(opened.Reason().starts_with("No usable display"));
    EXPECT_FALSE(Screen::IsOpen());
}

/// An X server of its own with one 1024x768 screen, so that the window opens on a desktop as a player's does.
class Desktop {
public:
    // Starts the server in a child process and waits for it to report its display number through a
    // pipe. If any of this fails, the name stays empty and the test that uses it can say so.
    Desktop() {
        int ends[2];
        if (pipe(ends) != 0) {
            return;
        }
        _process = fork();
        if (_process == 0) {
            // A test that crashes must not leave the server behind.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(ends[0]);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            const std::string written = std::to_string(ends[1]);
            // With -displayfd the server picks a free display itself and writes its number and a
            // line break to the given descriptor, once it is ready for clients.
            execlp("Xvfb", "Xvfb", "-displayfd", written.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   nullptr);
            // Reached only if the server could not be started. Leaving closes the pipe, so the
            // parent reads its end and does not have to wait for the timeout.
            _exit(127);
        }
        // While the parent kept its own writing end open, it would never see the end of the pipe
        // if the child died.
        close(ends[1]);
        std::string number;
        pollfd ready{ends[0], POLLIN, 0};
        char letter = 0;
        // Waits at most 10 seconds for each character and stops at the line break, at the end of
        // the pipe or when the fork failed.
        while (_process > 0 && poll(&ready, 1, 10000) == 1 && read(ends[0], &letter, 1) == 1 && letter != '\n') {
            number += letter;
        }
        close(ends[0]);
        if (!number.empty()) {
            name = ":" + number;
        }
    }
    ~Desktop() {
        // A number of 0 or -1 would make kill address a whole group of processes or all that it
        // may reach. Waiting afterwards collects the child.
        if (_process > 0) {
            kill(_process, SIGTERM);
            waitpid(_process, nullptr, 0);
        }
    }
    // A copy would stop the same process a second time.
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Empty where no server could be started.
    std::string name;

private:
    pid_t _process = 0;
};

TEST(Screen, OnADesktopTheWindowKeepsToTheDisplay) {
    const Desktop desktop;
    ASSERT_FALSE(desktop.name.empty()) << "no X server started; ./check installs Xvfb";
    const char* const shown = getenv("DISPLAY");
    const std::string display = shown ? shown : "";
    setenv("DISPLAY", desktop.name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const QualitySettings quality = Quality::Settings();
    Quality::Settings().antiAliasing = 4;
    // Deliberately larger than the 1024 by 768 desktop, so that the window has to be made smaller.
    Screen::SetResolution(1600, 1200, FullScreenMode::Windowed);
    const Result<> opened = Screen::Open();
    // The variables are needed only while the window opens. They are set back before the check of
    // the result, so a failure cannot pass them on to later tests.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (shown) {
        setenv("DISPLAY", display.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    ASSERT_TRUE(opened) << opened.Reason();

    EXPECT_EQ(Quality::Settings().antiAliasing, 0) << "the display has no graphics hardware";
    const std::vector<Resolution> modes = Screen::Resolutions();
    ASSERT_FALSE(modes.empty());
    // The modes are sorted by width, so the last is the widest and matches the whole desktop.
    EXPECT_EQ(modes.back().width, 1024);
    EXPECT_EQ(modes.back().height, 768);
    EXPECT_TRUE(std::ranges::is_sorted(modes, {}, [](const Resolution& mode) { return mode.width; }));
    EXPECT_EQ(Screen::CurrentResolution(), modes.back());
    Testing::StepFrames(2);
    EXPECT_LE(Screen::Width(), 1024);
    EXPECT_LE(Screen::Height(), 768);
    EXPECT_FLOAT_EQ(Screen::PixelDensity(), 1.0f);

    Screen::SetResolution(640, 480, FullScreenMode::ExclusiveFullScreen);
    Testing::StepFrames(2);
    EXPECT_EQ(Screen::Mode(), FullScreenMode::ExclusiveFullScreen);
    // Full screen covers the display at its own width, and the requested 640 is not used.
    EXPECT_EQ(Screen::Width(), 1024);
    Screen::SetResolution(400, 300, FullScreenMode::Windowed);
    Testing::StepFrames(2);
    // Back in a window, the requested size fits the display and is taken exactly.
    EXPECT_EQ(Screen::Width(), 400);
    EXPECT_EQ(Screen::Height(), 300);
    // The window closes while its server still runs, as the desktop is destroyed only at the end
    // of the scope.
    Screen::Close();
    Quality::Settings() = quality;
}

} // namespace
} // namespace Fenwyr::Engine
