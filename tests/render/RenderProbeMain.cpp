// RenderProbe: a tiny program that opens the real desktop window on one of a few fixed
// scenes, for the render tests' screenshots (SINKSHOT_SCREENSHOT, see Platform.h).
//   render_probe basic    a lit red box under a sky, a blue panel with a label, a green
//                         rounded panel, a label waiting for its animator (hidden)
//   render_probe widgets  slider, held and free buttons, input fields, pictures, fills,
//                         left- and right-aligned labels, a label wrapped in two lines
//   render_probe effects  a gradient line, a trail, smoke, confetti, a world text
//   render_probe shapes   lit box, sphere, cylinder, a textured and a see-through box
//   render_probe pictures twelve flags, each with a plain marker and a label: more
//                         textures in one screen than one draw of the batch takes
//   render_probe covered  a turning box and a haze under a screen that covers the world:
//                         its marker blinks, and at frame 12 a second covering screen of
//                         another backdrop takes its place
// With --offscreen FILE WxH FRAMES first, it opens no window: it runs FRAMES headless
// frames and saves one offscreen picture of WxH pixels.
// Geometry is chosen so the tests can name the pixels each thing must cover.
#include "engine/Engine.h"
#include "engine/StandardSteps.h"
#include "engine/assets/Resources.h"
#include "engine/backend/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// --- small builders ----------------------------------------------------------------------

SceneObject& AddCamera(Scene& scene) {
    SceneObject& camera = scene.CreateObject("Main Camera");
    // ScreenshotTest's Project() assumes this pose: camera at the origin, looking along +z, 60
    // degrees high. Moving it or changing FieldOfView shifts each point the tests project.
    camera.transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto& c = camera.AddComponent<Camera>();
    c.FieldOfView = 60.0f;
    // The tests tell sky from objects by this colour: blue must exceed 200 and beat red by more
    // than 60, here 245 against 120.
    c.Background = {120, 200, 245, 255};
    SceneObject& light = scene.CreateObject("Light");
    light.AddComponent<Light>().Direction = {0.0f, 0.0f, 1.0f}; // straight from the camera
    return camera;
}

// Returns the object so that callers can turn it or give it a texture afterwards, as BuildShapes
// does.
SceneObject& AddMesh(Scene& scene, const std::string& name, PrimitiveMesh mesh, Vec3 position, Vec3 scale,
                     Color32 color) {
    SceneObject& o = scene.CreateObject(name);
    o.transform.SetLocalPosition(position);
    o.transform.SetLocalScale(scale);
    auto& r = o.AddComponent<MeshRenderer>();
    r.Mesh = mesh;
    r.MaterialInstance.Color = color;
    return o;
}

SceneObject& AddCanvas(Scene& scene, const std::string& name, int sortOrder) {
    SceneObject& screen = scene.CreateObject(name);
    screen.AddComponent<Canvas>().SortOrder = sortOrder;
    auto& rect = screen.AddComponent<RectTransform>();
    // Anchors on opposite corners with no size delta make the root cover the whole canvas, so a
    // child placed with AddRect has its position in screen reference units.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return screen;
}

// A rectangle whose centre sits at `centre` from its parent's bottom-left corner.
SceneObject& AddRect(SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
    SceneObject& o = parent.AddChild(name);
    auto& rect = o.AddComponent<RectTransform>();
    // With both anchors on the same corner nothing stretches, so the size delta is the full size
    // and the position counts from that corner.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return o;
}

// Fills its parent whatever the parent's size, so it takes no centre or size of its own.
SceneObject& AddStretch(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.AddChild(name);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return o;
}

Image& AddImage(SceneObject& o, Color32 color, const std::string& sprite = "", float radius = 0.0f) {
    auto& image = o.AddComponent<Image>();
    image.Color = color;
    image.SpritePath = sprite;
    image.CornerRadius = radius;
    return image;
}

Text& AddText(SceneObject& o, const std::string& s, float size, Color32 color) {
    auto& t = o.AddComponent<Text>();
    t.text = s;
    t.FontSize = size;
    t.Color = color;
    return t;
}

// --- scenes --------------------------------------------------------------------------------

void BuildBasic(Scene& scene) {
    AddCamera(scene);
    // At depth 10 a 60 degree camera sees 11.5 units of height: a 4-unit box fills the middle.
    AddMesh(scene, "RedBox", PrimitiveMesh::Box, {0.0f, 0.0f, 10.0f}, {4.0f, 4.0f, 4.0f}, {220, 40, 40, 255});
    SceneObject& ui = AddCanvas(scene, "Screen", 0);
    // Spans x 140 to 940 and y 1680 to 1920, which is the centre plus or minus half the size.
    SceneObject& panel = AddRect(ui, "BluePanel", {540.0f, 1800.0f}, {800.0f, 240.0f});
    AddImage(panel, {30, 60, 220, 255}, "", 30.0f);
    // The position counts from the panel's corner, not the screen's: 140 + 400 = 540 and 1680 +
    // 120 = 1800, so the label lies exactly over the panel.
    SceneObject& label = AddRect(panel, "Title", {400.0f, 120.0f}, {800.0f, 240.0f});
    // The test counts near-white pixels left and right of x 540 and expects about as many on each
    // side, so the text must stay white and centred.
    AddText(label, "SINKSHOT", 120.0f, {255, 255, 255, 255}).Outline = false;
    // Covers 100 to 400 on both axes. With radius 60 the corner's arc is centred on (160, 160),
    // and the test's point (103, 103) is about 81 away from it, so sky must show there.
    SceneObject& green = AddRect(ui, "GreenPanel", {250.0f, 250.0f}, {300.0f, 300.0f});
    AddImage(green, {40, 200, 80, 255}, "", 60.0f);
    // A label that waits for its animator's trigger must not show yet.
    SceneObject& waiting = AddRect(ui, "Waiting", {800.0f, 250.0f}, {400.0f, 300.0f});
    AddImage(waiting, {250, 230, 40, 255});
    // Nothing in this scene sets a trigger, so the yellow must not appear: the test reads (800,
    // 250) and expects sky.
    waiting.AddComponent<Animator>();
    // A higher sort order draws over a lower one wherever they overlap.
    SceneObject& over = AddCanvas(scene, "Overlay", 5);
    SceneObject& top = AddRect(over, "OverlayPanel", {250.0f, 250.0f}, {100.0f, 100.0f});
    AddImage(top, {250, 250, 250, 255});
    // Created last but sorted lowest. Drawing in creation order would put this black square on top
    // at (250, 250), where the test wants the overlay's near-white.
    SceneObject& under = AddCanvas(scene, "Underlay", -5);
    SceneObject& hidden = AddRect(under, "UnderPanel", {250.0f, 250.0f}, {100.0f, 100.0f});
    AddImage(hidden, {0, 0, 0, 255});
}

void BuildWidgets(Scene& scene) {
    AddCamera(scene);
    SceneObject& ui = AddCanvas(scene, "Screen", 0);
    // Comes first so that later siblings draw over it, and hides the sky: wherever a fill stops or
    // a button shrinks, the tests expect exactly this colour.
    AddImage(AddStretch(ui, "Background"), {40, 40, 60, 255});

    SceneObject& slider = AddRect(ui, "Slider", {540.0f, 1700.0f}, {800.0f, 80.0f});
    AddImage(slider, {20, 20, 20, 255}, "", 0.0f);
    auto& s = slider.AddComponent<Slider>();
    // The maximum is raised before the value because 5 lies outside the default range, in which
    // the bare slider's 0.25 means a quarter. Five of ten should end the fill at x 540, between
    // the test's points at 240 and 840.
    s.SetMaxValue(10.0f);
    s.SetValue(5.0f);
    // Both rectangles are stretched over the whole bar and nothing here sizes them to the value.
    // The dark pixel expected at x 840 appears only if the slider's value shortens the fill.
    SceneObject& area = AddStretch(slider, "Fill Area");
    AddImage(AddStretch(area, "Fill"), {240, 140, 20, 255});
    // A bare slider (no pictures) draws its own track and its FillColor share.
    auto& bare = AddRect(ui, "BareSlider", {540.0f, 1580.0f}, {800.0f, 60.0f}).AddComponent<Slider>();
    bare.FillColor = {230, 40, 160, 255};
    // A quarter of 800 is 200, so the fill runs from x 140 to 340 and the track takes the rest.
    bare.SetValue(0.25f);

    SceneObject& free = AddRect(ui, "FreeButton", {290.0f, 1400.0f}, {400.0f, 200.0f});
    AddImage(free, {200, 200, 200, 255});
    free.AddComponent<Button>();
    // Spans x 590 to 990 at full size. Held, it is 5 % smaller, about 600 to 980, so x 595 must
    // show the background, while the free button still covers its matching point at x 95.
    SceneObject& held = AddRect(ui, "HeldButton", {790.0f, 1400.0f}, {400.0f, 200.0f});
    AddImage(held, {200, 200, 200, 255});
    held.AddComponent<Button>().SetHeld(true);

    SceneObject& empty = AddRect(ui, "EmptyField", {540.0f, 1100.0f}, {800.0f, 140.0f});
    empty.AddComponent<InputField>().Placeholder = "Enter name...";
    SceneObject& typed = AddRect(ui, "TypedField", {540.0f, 900.0f}, {800.0f, 140.0f});
    auto& field = typed.AddComponent<InputField>();
    // Kept short: the test allows no dark pixel from x 500 rightwards, to prove that typed text
    // starts at the left.
    field.SetText("Ada");
    field.SetFocused(true);

    SceneObject& coin = AddRect(ui, "Coin", {200.0f, 600.0f}, {240.0f, 240.0f});
    // The test wants blue below 140 here, so a plain white rectangle drawn in place of the picture
    // would fail.
    AddImage(coin, {255, 255, 255, 255}, "Images/coin");
    SceneObject& missing = AddRect(ui, "Missing", {540.0f, 600.0f}, {240.0f, 240.0f});
    AddImage(missing, {200, 40, 200, 255}, "Images/no-such-picture");
    SceneObject& bar = AddRect(ui, "FilledBar", {540.0f, 300.0f}, {800.0f, 100.0f});
    auto& filled = AddImage(bar, {40, 220, 220, 255});
    filled.Type = ImageType::Filled;
    // A quarter of the bar from x 140 to 940 ends at 340: the test finds cyan at 240 and
    // background at 540.
    filled.SetFillAmount(0.25f);
    SceneObject& column = AddRect(ui, "FilledColumn", {900.0f, 600.0f}, {100.0f, 400.0f});
    auto& vertical = AddImage(column, {250, 250, 250, 255});
    vertical.Type = ImageType::Filled;
    vertical.Fill = FillMethod::Vertical;
    // The column spans y 400 to 800, so half of it from the bottom ends at 600, between the test's
    // points at 500 and 700.
    vertical.SetFillAmount(0.5f);

    // Spans x 290 to 790 and y 1185 to 1295, just tall enough for two lines of size 40. The test
    // looks for white in the upper and lower halves and for none beyond the sides.
    SceneObject& wrapped = AddRect(ui, "Wrapped", {540.0f, 1240.0f}, {500.0f, 110.0f});
    AddText(wrapped, "one two three four five six seven eight nine", 40.0f, {255, 255, 255, 255}).Outline = false;

    SceneObject& left = AddRect(ui, "LeftLabel", {540.0f, 150.0f}, {800.0f, 100.0f});
    AddText(left, "MMMM", 70.0f, {250, 230, 40, 255}).Align = TextAlign::Left;
    // Reaches up to y 1950, above the minimum reference height of 1920. It fits because a 540x1040
    // window gives 1080 x 1040 / 540 = 2080.
    SceneObject& right = AddRect(ui, "RightLabel", {540.0f, 1900.0f}, {800.0f, 100.0f});
    AddText(right, "MMMM", 70.0f, {250, 230, 40, 255}).Align = TextAlign::Right;
}

// Moves its object along x each frame, for the trail.
class Mover : public ComponentBase<Mover> {
public:
    void Update() override {
        Transform& transform = GetTransform();
        const Vec3 p = transform.LocalPosition();
        // The position comes from the clock instead of being added up, so uneven frames cause no
        // drift: after half a second x is -3 + 4 x 0.5 = -1. The -3 matches the start that
        // BuildEffects gives the trail, which avoids a jump on the first update.
        transform.SetLocalPosition({-3.0f + 4.0f * static_cast<float>(Time::GameTime()), p.y, p.z});
    }
};

// Plays its effect once at start.
class Player : public ComponentBase<Player> {
public:
    void Start() override {
        // Each lookup may find nothing, which lets one component serve both the particle objects
        // and the animated label.
        if (auto* e = Object().GetComponent<ParticleEffect>()) e->Play();
        if (auto* a = Object().GetComponent<Animator>()) a->SetTrigger("Play");
    }
};

void BuildEffects(Scene& scene) {
    AddCamera(scene);
    SceneObject& line = scene.CreateObject("Line");
    auto& l = line.AddComponent<LineRenderer>();
    // At depth 10 the 540x1040 view is only about 3 units wide on each side, so both ends lie off
    // screen. The test samples at x -2.8 and 2.8.
    l.SetPositions({{-6.0f, 3.0f, 10.0f}, {0.0f, 3.0f, 10.0f}, {6.0f, 3.0f, 10.0f}});
    l.PositionCount = 3;
    l.Width = 0.5f;
    l.ColorGradient.SetKeys({{{230, 30, 30, 255}, 0.0f}, {{230, 30, 30, 255}, 1.0f}}, {{255, 0.0f}, {18, 1.0f}});

    SceneObject& trail = scene.CreateObject("Trail");
    trail.transform.SetLocalPosition({-3.0f, -3.0f, 10.0f});
    auto& t = trail.AddComponent<TrailRenderer>();
    // Longer than the half second that 30 frames take at 60 per second, so the stretch at x -2,
    // passed after a quarter second, is still drawn.
    t.Time = 2.0f;
    t.Width = 0.6f;
    t.ColorGradient.SetKeys({{{30, 30, 230, 255}, 0.0f}, {{30, 30, 230, 255}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    trail.AddComponent<Mover>();

    SceneObject& smoke = scene.CreateObject("Smoke");
    smoke.transform.SetLocalPosition({-1.5f, 0.8f, 10.0f});
    smoke.AddComponent<ParticleEffect>().Preset = ParticlePreset::Smoke;
    smoke.AddComponent<Player>();

    SceneObject& confetti = scene.CreateObject("Confetti");
    // Starts near the bottom edge, about (810, 139) in reference units, so the pieces rise through
    // the region the test counts.
    confetti.transform.SetLocalPosition({1.5f, -5.0f, 10.0f});
    auto& c = confetti.AddComponent<ParticleEffect>();
    c.Preset = ParticlePreset::Confetti;
    c.Loop = true;
    confetti.AddComponent<Player>();

    SceneObject& label = scene.CreateObject("Label");
    label.transform.SetLocalPosition({1.5f, 0.8f, 10.0f});
    auto& w = label.AddComponent<WorldText>();
    w.Text = "x3";
    w.Size = 1.0f;
    w.Color = {255, 255, 255, 255};
    label.AddComponent<Animator>();
    // Sets the animator's trigger at start; the panel in BuildBasic, whose animator gets none,
    // stays hidden.
    label.AddComponent<Player>();
}

void BuildShapes(Scene& scene) {
    SceneObject& camera = AddCamera(scene);
    // From z -2 to z 10 a 20 degree tilt lowers the centre of view by 12 x tan 20, about 4.4, so
    // it meets the ground near the shapes.
    camera.transform.SetLocalPosition({0.0f, 4.0f, -2.0f});
    camera.transform.SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
    // Depends on AddCamera having made a root object with this exact name and a Light on it;
    // rename both together. The slanted direction shades the faces differently.
    scene.FindRoot("Light")->GetComponent<Light>()->Direction = {-0.4f, -1.0f, 0.5f};
    // One unit thick and centred at -0.5, so its top is y 0. The box and the sphere are 2 high and
    // centred at 1, so they stand on it.
    AddMesh(scene, "Ground", PrimitiveMesh::Box, {0.0f, -0.5f, 10.0f}, {12.0f, 1.0f, 14.0f}, {90, 170, 90, 255});
    SceneObject& box = AddMesh(scene, "Box", PrimitiveMesh::Box, {-2.0f, 1.0f, 9.0f}, {1.5f, 2.0f, 1.5f}, {230, 60, 60, 255});
    box.transform.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    AddMesh(scene, "Sphere", PrimitiveMesh::Sphere, {0.5f, 1.0f, 9.0f}, {2.0f, 2.0f, 2.0f}, {240, 200, 60, 255});
    AddMesh(scene, "Cylinder", PrimitiveMesh::Cylinder, {2.6f, 1.0f, 10.0f}, {1.2f, 1.0f, 1.2f}, {70, 120, 230, 255});
    SceneObject& water = AddMesh(scene, "Water", PrimitiveMesh::Box, {0.0f, 0.1f, 6.0f}, {6.0f, 0.2f, 2.0f},
                                 {255, 255, 255, 255});
    water.GetComponent<MeshRenderer>()->MaterialInstance.TexturePath = "Textures/water";
    // Alpha 110 of 255 is about 43 %. The pane stands between the camera and part of the sphere,
    // so something shows through it.
    AddMesh(scene, "Glass", PrimitiveMesh::Box, {0.0f, 1.2f, 7.0f}, {1.0f, 1.0f, 0.2f}, {255, 255, 255, 110});
}

// The flags of the pictures scene, in its cells' order (ScreenshotTest has the same list).
const char* const ProbeFlags[] = {"022-brazil", "033-mexico",  "044-russia",  "055-india",   "066-canada",  "072-austria",
                                  "077-netherlands", "121-england", "128-croatia", "129-bolivia", "136-Algeria",
                                  "143-australia"};

void BuildPictures(Scene& scene) {
    AddCamera(scene);
    SceneObject& ui = AddCanvas(scene, "Screen", 0);
    AddImage(AddStretch(ui, "Background"), {40, 40, 60, 255});
    // Cell i: the flag at (200 + 340 col, 300 + 400 row), a marker under it and a label
    // beside the marker, so the batch's textures go flag, plain, glyphs, next flag, ...
    for (int i = 0; i < 12; ++i) {
        const Vec2 centre{200.0f + 340.0f * static_cast<float>(i % 3), 300.0f + 400.0f * static_cast<float>(i / 3)};
        AddImage(AddRect(ui, "Flag", centre, {240.0f, 180.0f}), {255, 255, 255, 255},
                 std::string("Images/Countries/") + ProbeFlags[i]);
        AddImage(AddRect(ui, "Marker", centre + Vec2(-60.0f, -140.0f), {80.0f, 60.0f}),
                 {static_cast<uint8_t>(20 * i), 230, static_cast<uint8_t>(250 - 20 * i), 255});
        AddText(AddRect(ui, "Label", centre + Vec2(60.0f, -140.0f), {120.0f, 70.0f}), std::to_string(i), 50.0f,
                {255, 255, 255, 255})
            .Outline = false;
    }
}

// Drives the covered scene by its frames: the box turns, the marker blinks every third
// frame, and at frame 12 the first screen gives way to the second.
class CoverDriver : public ComponentBase<CoverDriver> {
public:
    void Update() override {
        ++frame;
        Scene& scene = *SceneManager::Active();
        scene.FindRoot("Box")->transform.SetLocalEulerAngles({0.0f, 7.0f * static_cast<float>(frame), 20.0f});
        Image* marker = scene.FindRoot("Menu")->Find("Marker")->GetComponent<Image>();
        marker->Color = frame % 6 < 3 ? Color32{250, 230, 40, 255} : Color32{240, 80, 40, 255};
        if (frame == 12) {
            scene.FindRoot("Menu")->SetActive(false);
            scene.FindRoot("Search")->SetActive(true);
        }
    }

private:
    int frame = 0;
};

// A covering screen as the game builds one: a nearly opaque backdrop reaching past the
// screen's edges, then its widgets.
SceneObject& AddCoveringScreen(Scene& scene, const std::string& name, Color32 backdrop) {
    SceneObject& screen = AddCanvas(scene, name, 10);
    screen.GetComponent<Canvas>()->CoversWorld = true;
    SceneObject& background = AddStretch(screen, "Background");
    background.GetComponent<RectTransform>()->SetSizeDelta({480.0f, 480.0f});
    AddImage(background, backdrop);
    AddImage(AddRect(screen, "Card", {540.0f, 1200.0f}, {800.0f, 400.0f}), {240, 240, 250, 255}, "", 40.0f);
    AddText(AddRect(screen, "Title", {540.0f, 1600.0f}, {900.0f, 160.0f}), "COVERED", 120.0f, {255, 255, 255, 255});
    return screen;
}

void BuildCovered(Scene& scene) {
    AddCamera(scene);
    AddMesh(scene, "Box", PrimitiveMesh::Box, {0.0f, 0.0f, 10.0f}, {4.0f, 4.0f, 4.0f}, {220, 40, 40, 255});
    SceneObject& haze = AddCanvas(scene, "Haze", -1);
    SceneObject& layer = AddRect(haze, "Layer", {540.0f, 1600.0f}, {1080.0f, 800.0f});
    auto& gradient = AddImage(layer, {200, 230, 255, 255});
    gradient.Gradient = true;
    gradient.GradientBottom = {200, 230, 255, 0};
    SceneObject& menu = AddCoveringScreen(scene, "Menu", {36, 128, 232, 232});
    AddImage(AddRect(menu, "Marker", {540.0f, 400.0f}, {200.0f, 200.0f}), {250, 230, 40, 255});
    AddCoveringScreen(scene, "Search", {58, 36, 150, 238}).SetActive(false);
    scene.CreateObject("Driver").AddComponent<CoverDriver>();
}

} // namespace

int main(int argc, char** argv) {
    std::string offscreen;
    int width = 0, height = 0, frames = 0;
    if (argc > 4 && std::string(argv[1]) == "--offscreen") {
        offscreen = argv[2];
        if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2) return 2;
        frames = std::atoi(argv[4]);
        argv += 4;
        argc -= 4;
    }
    const std::string name = argc > 1 ? argv[1] : "basic";
    Resources::SetRoot(std::string(SINKSHOT_SOURCE_DIR) + "/assets");
    SceneManager::Register("basic", BuildBasic);
    SceneManager::Register("widgets", BuildWidgets);
    SceneManager::Register("effects", BuildEffects);
    SceneManager::Register("shapes", BuildShapes);
    SceneManager::Register("pictures", BuildPictures);
    SceneManager::Register("covered", BuildCovered);
    if (!SceneManager::LoadNow(name)) {
        std::fprintf(stderr, "no probe scene named %s\n", name.c_str());
        return 2;
    }
    // The game's own frame steps: layout and pointer routing, trails sampled before render.
    StandardSteps::Use();
    UiLayout::Apply(*SceneManager::Active());
    int code = 0;
    if (!offscreen.empty()) {
        Screen::SetAspect(static_cast<float>(height) / static_cast<float>(width));
        for (int i = 0; i < frames; ++i) Engine::Frame(1.0f / 60.0f);
        code = backend::SaveOffscreenScreenshot(offscreen, width, height) ? 0 : 1;
    } else {
        const auto window = backend::MakeWindowPlatform({"Sinkshot render probe", 540, 1040});
        code = window ? window->Run([](float dt) { Engine::Frame(dt); }) : 1;
    }
    return code;
}
