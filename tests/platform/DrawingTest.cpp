/*
 * Draws small scenes with the platform's renderer, takes a screenshot and compares the colours at
 * chosen canvas points with colours worked out by hand. The fixture builds one panel for widgets
 * and one world root for meshes, and its helpers add sprites, meshes and cameras to them.
 * ExpectPixels takes a fresh shot and reads it through PixelAt; direct PixelAt calls read
 * whichever shot was taken last, so a scene that has changed needs a new one first. Label layout,
 * picture files and material text are also tested by their results, without a look at the screen.
 */
#include <sanitizer/lsan_interface.h>

#include "platform/render/Camera.h"
#include "platform/render/Flare.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshView.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/window/Display.h"
#include "platform/window/Screenshot.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

constexpr Color RED = Color::RED, GREEN{0, 1, 0}, BLUE{0, 0, 1}, WHITE = Color::WHITE, BLACK = Color::BLACK;

/// Of one colour, or with another in its lower half.
std::shared_ptr<const Texture> Swatch(Color upper, std::optional<Color> lower = {}) {
    // Pixels are stored row by row from the top, 16 to a row, so indices 0 to 127 are the upper
    // eight rows. Without a second colour, value_or gives both halves the first one.
    Image image = Image::Blank(16, 16);
    for (int i = 0; i < 256; ++i) {
        const Color color = i < 128 ? upper : lower.value_or(upper);
        const Vec4 bytes = Vec4(color.r, color.g, color.b, color.a) * 255.f;
        for (int channel = 0; channel < 4; ++channel) image.pixels[i * 4 + channel] = bytes[channel];
    }
    // The picture goes through PNG and back, so a swatch is loaded as a texture file would be.
    return Texture::FromFileBytes(image.EncodePng());
}

class Drawing : public RuntimeTest {
protected:
    /// Its picture is 16 units square, with borders of 6.
    Sprite& AddSprite(Node& parent, Color color, Vec3 at, int depth = 0, std::string atlas = "UI",
                      std::shared_ptr<const Texture> page = nullptr) {
        // A new atlas is parsed for each sprite, but sprites without a page of their own share the
        // texture `white`, which lets them be drawn together. The atlas name matters too, since it
        // decides the blending.
        auto& sprite = parent.CreateChildWith<Sprite>("sprite");
        const auto loadPage = [&](int) { return page ? page : white; };
        sprite.SetPicture(*Atlas::Parse(atlas, "all\t0\t0\t0\t16\t16\t16\t16\t6\t6\t6\t6", loadPage), "all");
        sprite.node().SetPosition(at);
        sprite.color = color;
        sprite.depth = depth;
        return sprite;
    }

    // The colour goes into the view's own material, so meshes of one shape can differ in colour
    // and callers can go on to change blending or shading for one mesh alone.
    MeshView& AddMesh(Node& parent, const MeshBuilder& shape, Color color, Vec3 at) {
        auto& view = parent.CreateChild("mesh").Add<MeshView>(shape.Build(), nullptr);
        view.OwnMaterial().SetColor("_Color", color);
        view.node().SetPosition(at);
        return view;
    }

    /// It sees the world as the canvas is seen.
    Camera& AddCamera() {
        auto& camera = world.CreateChildWith<Camera>("camera");
        camera.node().SetPosition({0, 0, -500});
        camera.orthographic = true;
        // The size is half the visible height, so one world unit covers one canvas unit and mesh
        // and widget positions can be compared directly. The camera stands at z -500 and looks
        // towards greater z, so the smaller z is the nearer.
        camera.orthographicSize = Canvas::Height() / 2.f;
        return camera;
    }

    void Shoot() {
#if __has_feature(address_sanitizer)
        // Allocations made while this object lives are left out of the leak report. It covers the
        // drawing of the shot and nothing after it.
        const __lsan::ScopedDisabler driverLeaksWhenUnloaded;
#endif
        shot = *TakeScreenshot();
    }

    // The count belongs to what the renderer has drawn, so it is read after ExpectPixels has drawn
    // the scene.
    int DrawCalls() { return (*Display::Any())->renderer().drawCalls(); }

    // The screen counts y from the bottom and the shot counts rows from the top, hence the flip:
    // screen y 0 is read from row height - 1.
    Vec3 PixelAt(Vec2 point) const {
        const glm::ivec2 onScreen = Canvas::ToScreen(point);
        const std::uint8_t* pixel = shot.At(onScreen.x, shot.height - 1 - onScreen.y);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
    }

    // The tolerance is a distance in RGB from 0 to 1, so a single channel may be off by about 15
    // of 255 steps. A wrong point does not end the test, so one run reports each of them.
    void ExpectPixels(std::initializer_list<std::pair<Vec2, Color>> expected) {
        Shoot();
        for (const auto& [point, color] : expected) {
            const Vec3 seen = PixelAt(point);
            EXPECT_LT(glm::distance(seen, Vec3(color.r, color.g, color.b)), 0.06f)
                << fmt::format("at {}, {}: {} {} {}", point.x, point.y, seen.r, seen.g, seen.b);
        }
    }

    // Overwritten by each Shoot. A test that compares two pictures has to copy the first.
    Image shot;
    std::shared_ptr<const Texture> white = Swatch(WHITE);
    // Not under the canvas: a sprite put here has no panel and is not drawn, while meshes here
    // need a camera.
    Node& world = Node::CreateRoot("world");
    Node& panel = Canvas::CreatePanel(Canvas::CreateRoot(), "panel", 0);
    // Centred on its node, so it reaches 50 units to each side.
    const MeshBuilder square = MeshBuilder::Quad({100, 100});
};

// Each point sets two rules against each other. At x -200 the higher panel wins with widget depth
// -5 against 99. At x 0 depth 2 beats 1 although the sprite is farther away, and its mirrored
// scale must not hide it. At x 200 the depths are equal and the younger sprite wins.
TEST_F(Drawing, WidgetsGoByPanelDepthThenWidgetDepthThenAgeAndNeverByZ) {
    AddSprite(Canvas::CreatePanel(panel, "higher", 1), GREEN, {-200, 0, 50}, -5);
    AddSprite(panel, RED, {-200, 0, 0}, 99);
    AddSprite(panel, GREEN, {0, 0, 50}, 2).node().SetScale({-1, 1, 1});
    AddSprite(panel, RED, {0, 0, 0}, 1);
    AddSprite(panel, RED, {200, 0, 0});
    AddSprite(panel, GREEN, {200, 0, 50});
    AddSprite(world, RED, {0, 200, 0});
    ExpectPixels({{{-200, 0}, GREEN}, {{0, 0}, GREEN}, {{200, 0}, GREEN}, {{0, 200}, BLACK}});
}

// The ground is 0.5 in each channel. Adding red at alpha 0.25 gives 0.5 + 0.25 = 0.75 in red.
// Multiplying by red at alpha 0.5 means a factor of 1 for red and 0.5 for the rest, hence 0.5,
// 0.25, 0.25. A multiplying picture with alpha 0 changes nothing, and neither does the sprite of
// the mask atlas.
TEST_F(Drawing, BlendingFollowsTheAtlasAndAlphaPassesDown) {
    AddSprite(panel, Color::GREY, {0, 0, 0}).SetSize(640, 400);
    AddSprite(panel, RED.WithAlpha(0.25f), {-200, 0, 0}, 1, "UIAdd");
    AddSprite(panel, RED.WithAlpha(0.5f), {-100, 0, 0}, 1, "UIMulti");
    AddSprite(panel, RED, {0, 0, 0}, 1, "UIMulti", Swatch(BLUE.WithAlpha(0)));
    AddSprite(panel, RED, {100, 0, 0}, 1, "UIMask");
    // The panel hangs under a half transparent sprite and is half transparent itself. Its white
    // sprite at y 300 lies above the grey ground, which ends at 200, so over black it shows 0.5 *
    // 0.5 = 0.25.
    Node& faded = Canvas::CreatePanel(AddSprite(panel, RED.WithAlpha(0.5f), {200, 0, 0}, 1).node(), "faded", 1);
    faded.Get<Panel>()->alpha = 0.5f;
    AddSprite(faded, WHITE, {0, 300, 0});
    ExpectPixels({{{-200, 0}, {0.75f, 0.5f, 0.5f}},
                  {{-100, 0}, {0.5f, 0.25f, 0.25f}},
                  {{0, 0}, Color::GREY},
                  {{100, 0}, Color::GREY},
                  {{200, 0}, {0.75f, 0.25f, 0.25f}},
                  {{200, 300}, {0.25f, 0.25f, 0.25f}}});
}

// The clip is in the panel's own units, so with the panel at x 100 it spans 0 to 200 on the
// canvas. Softness 0 across makes a hard edge between -2 and 2. Softness 40 upwards fades from y
// 60 to y 100, so y 80 is half white. The inner panel sets no clip, yet its red sprite is cut at x
// 200 by the outer one.
TEST_F(Drawing, ClipsAreSoftAndNest) {
    panel.SetPosition({100, 0, 0});
    panel.Get<Panel>()->clip = Rect::Around({0, 0}, {200, 200});
    panel.Get<Panel>()->clipSoftness = {0, 40};
    AddSprite(panel, WHITE, {0, 0, 0}).SetSize(900, 900);
    AddSprite(Canvas::CreatePanel(panel, "inner", 1), RED, {100, 0, 0});
    ExpectPixels({{{-2, 0}, BLACK}, {{2, 0}, WHITE}, {{50, 80}, Color::GREY}, {{190, 0}, RED}, {{210, 0}, BLACK}});
}

// The picture is red above blue, so the colour at a height tells which of its rows ended up there.
TEST_F(Drawing, SpritesAreSlicedTiledAndFilled) {
    const auto add = [&](Sprite::Type type, float x) -> Sprite& {
        Sprite& sprite = AddSprite(panel, WHITE, {x, 0, 0}, 0, "UI", Swatch(RED, BLUE));
        sprite.type = type;
        return sprite;
    };
    // Of the 100 units of height the borders take 6 each, and the four middle rows share the other
    // 88, 22 apiece. The centres of the last red and first blue row lie at y 11 and -11, so y 5 is
    // (5 + 11) / 22, or about 0.73, red.
    add(Sprite::Type::SLICED, -200);
    add(Sprite::Type::TILED, -100);
    add(Sprite::Type::FILLED, 0).fillAmount = 0.25f;
    // Inverted, the bar fills from the right: 0.3 of its 100 units is the strip from x 220 to 250,
    // so 215 is empty and 225 is red.
    Sprite& bar = add(Sprite::Type::FILLED, 200);
    bar.fillDirection = Sprite::FillDirection::HORIZONTAL;
    bar.fillAmount = 0.3f;
    bar.fillInverted = true;
    // Only the four middle rows are stretched, so the blur between the two colours is wide.
    ExpectPixels({{{-200, 46}, RED}, {{-200, 5}, {0.75f, 0, 0.25f}}, {{-200, -46}, BLUE}});
    // Tiles start at the bottom edge, y -50, and repeat the whole 16 units with the borders: blue
    // up to -42, red up to -34, then blue again.
    ExpectPixels({{{-100, -46}, BLUE}, {{-100, -38}, RED}, {{-100, -30}, BLUE}});
    ExpectPixels({{{-45, 45}, RED}, {{20, 20}, BLACK}, {{-20, -20}, BLACK}, {{215, 30}, BLACK}, {{225, 30}, RED}});
}

// Within a row, red, green and blue overlap and have to stay in that order, but the rows do not
// cover one another. So the reds can be drawn together, then the greens, then the blues. Joining
// only neighbours in depth order would take 201 calls, since the texture changes twice in each
// row.
TEST_F(Drawing, AListTakesACallForEachAtlasWithoutChangingWhatCoversWhat) {
    // Looks like `white` but is a separate texture, so its sprites cannot share a call with the
    // others.
    const auto other = Swatch(WHITE);
    for (int row = 0; row < 100; ++row) {
        AddSprite(panel, RED, {0, row * -100, 0}, 3 * row);
        AddSprite(panel, GREEN, {20, row * -100, 0}, 3 * row + 1, "UI", other);
        AddSprite(panel, BLUE, {40, row * -100, 0}, 3 * row + 2);
    }
    ExpectPixels({{{-40, -300}, RED}, {{-20, -300}, GREEN}, {{0, -300}, BLUE}});
    EXPECT_EQ(DrawCalls(), 3);
}

// The texture is the mask: opaque above, clear below, which is why the lower half stays black. A
// scale of 0.25 picks the lower left quarter of the target picture, and that is red. The half
// black layer multiplies it to 0.5, then the blue one adds 0.25. Adding first would halve the blue
// as well and miss the expected colour.
TEST_F(Drawing, APieceShowsItsPartOfThePictureThroughItsMask) {
    auto& piece = panel.CreateChildWith<TextureWidget>("piece");
    piece.texture = Swatch(WHITE, Color::CLEAR);
    piece.material = *Material::Parse("shading piece\nblend alpha  # as the jigsaw has it");
    piece.material->SetTexture("_TargetTex", Swatch(GREEN, RED));
    piece.material->SetTextureScale("_TargetTex", {0.25f, 0.25f});
    piece.material->SetTexture("_BebelMultiTex", Swatch(BLACK.WithAlpha(0.5f)));
    piece.material->SetTexture("_BebelAddTex", Swatch(BLUE.WithAlpha(0.25f)));
    ExpectPixels({{{0, 30}, {0.5f, 0, 0.25f}}, {{0, -30}, BLACK}});
}

// In the first panel the mesh has no widget depth and its z of 10 places it: over the red sprite
// at 20, under the blue one at 0.
TEST_F(Drawing, MeshesAmongWidgetsSortByZOrTakeTheirTurn) {
    AddMesh(panel, square, GREEN, {0, 0, 10});
    AddSprite(panel, RED, {-70, 0, 20});
    AddSprite(panel, BLUE, {70, 0, 0});
    Node& turns = Canvas::CreatePanel(panel, "turns", 1);
    // With a widget depth of 5 the mesh goes between the sprites of depth 4 and 6. Their z values
    // say the opposite, so sorting by z would fail here.
    AddMesh(turns, square, GREEN, {0, 200, 0}).widgetDepth = 5;
    AddSprite(turns, RED, {-70, 200, -20}, 4);
    AddSprite(turns, BLUE, {70, 200, 20}, 6);
    ExpectPixels({{{-30, 0}, GREEN}, {{-70, 0}, RED}, {{30, 0}, BLUE}, {{-30, 200}, GREEN}, {{30, 200}, BLUE}});
}

// The panel of depth 0 covers the first camera's red square, and the camera of depth 1 draws its
// green square over the panel's white sprite. The second camera is given no background, so the
// blue of the first must still show where nothing else is drawn.
TEST_F(Drawing, CamerasSeeTheFrontsOfTheirLayersInOneOrderWithPanels) {
    AddCamera().background = BLUE;
    Camera& front = AddCamera();
    front.depth = 1;
    front.layers = {"Front"};
    // A negative scale reverses the winding of the triangles, yet the front has to stay visible.
    // The square that is really inside out, at y 200, vanishes and leaves the background.
    AddMesh(world, square, GREEN, {-200, 0, 0}).node().SetScale({-1, 1, 1});
    AddMesh(world, square, RED, {-200, 0, 10});
    AddMesh(world, square.InsideOut(), RED, {-200, 200, 0});
    AddMesh(world, square, RED, {0, 0, 0});
    AddMesh(world, square, GREEN, {200, 0, 0}).node().SetLayer("Front");
    AddSprite(panel, WHITE, {100, 0, 0}).SetWidth(400);
    // The nearer square is created first, so the order has to come from z. Green over blue gives
    // 0, 0.5, 0.5, and red over that gives 0.5, 0.25, 0.25. The other order would leave more green
    // than blue.
    for (const auto& [color, z] : {std::pair(RED, 0), std::pair(GREEN, 10)}) {
        AddMesh(world, square, color.WithAlpha(0.5f), {0, 200, z}).OwnMaterial().blend = Material::Blend::ALPHA;
    }
    ExpectPixels({{{-200, 0}, GREEN},
                  {{-200, 200}, BLUE},
                  {{0, 0}, WHITE},
                  {{200, 0}, GREEN},
                  {{0, 200}, {0.5f, 0.25f, 0.25f}}});
}

// A face that is wound the wrong way would not be drawn, and one with a wrong normal would be
// dark. The green ambient light is limited to a layer that no shape is on, so any green in a pixel
// means that light layers are ignored.
TEST_F(Drawing, EveryShapeFacesOutwardsAndIsLitFromTheLightsSide) {
    AddCamera();
    Node& sun = world.CreateChild("sun");
    sun.Add<Light>(Light::Kind::DIRECTIONAL, RED);
    sun.Add<Light>(Light::Kind::AMBIENT, GREEN).layers = {"Elsewhere"};
    // The outline has a notch at its lower right, right of x 20 and below y 20. With the shape at
    // x 250, the point 285, 35 is on it and 285, 0 looks through the notch.
    const std::vector<Vec2> hook{{-50, -50}, {-50, 50}, {50, 50}, {50, 20}, {20, 20}, {20, -50}};
    const MeshBuilder shapes[] = {MeshBuilder::Box({90, 90, 90}),
                                  MeshBuilder::Box({90, 90, 90}, 10).Turned({0, 90, 0}),
                                  MeshBuilder::Sphere(45),
                                  MeshBuilder::Cylinder(45, 20).Turned({90, 0, 0}),
                                  MeshBuilder::Floor({90, 90}).Turned({-90, 0, 0}),
                                  MeshBuilder::Extrusion(hook, 20, 4)};
    float x = -350;
    for (const MeshBuilder& shape : shapes) {
        // x grows before it is used, so the six shapes stand at -250, -150 and so on up to 250.
        AddMesh(world, shape, WHITE, {x += 100, 0, 0}).OwnMaterial().shading = Material::Shading::LIT;
    }
    ExpectPixels({{{-250, 0}, RED},
                  {{-150, 0}, RED},
                  {{-50, 0}, RED},
                  {{50, 0}, RED},
                  {{150, 0}, RED},
                  {{250, 0}, RED},
                  {{285, 35}, RED},
                  {{285, 0}, BLACK}});
    // Turned by 90 degrees about x, the sun shines straight down. Only the sphere at x -50 is
    // looked at: its upper side is lit, and its lower side gets no light at all.
    sun.SetEulerAngles({90, 0, 0});
    Shoot();
    EXPECT_GT(PixelAt({-50, 35}).r, 0.6f);
    EXPECT_EQ(PixelAt({-50, -35}).r, 0);
}

// The discs share one mesh and differ in colour, while each marker has a mesh and a material of
// its own. Both kinds still have to be drawn in one call each.
TEST_F(Drawing, ABoardOfDiscsAndMarkersTakesTwoCalls) {
    AddCamera();
    const auto disc = MeshBuilder::Sphere(20).Build();
    for (int i = 0; i < 64; ++i) {
        const Vec3 at(i % 8 * 40, i / 8 * 40, 0);
        AddMesh(world, {}, i % 2 ? RED : GREEN, at).mesh = disc;
        // At z -50 the marker is in front of its disc, which reaches only to -20. Blue added to a
        // red disc gives 1, 0, 1, and 10 units from the centre the disc's plain colour shows, as a
        // marker reaches only 4.
        AddMesh(world, MeshBuilder::Quad({8, 8}), BLUE, at - Vec3(0, 0, 50)).OwnMaterial().blend = Material::Blend::ADD;
    }
    ExpectPixels({{{10, 0}, GREEN}, {{290, 280}, RED}, {{280, 280}, {1, 0, 1}}});
    EXPECT_EQ(DrawCalls(), 2);
}

// The vignette blackens the corner of the camera's picture, while the green sprite near the
// opposite corner keeps its full colour because it belongs to a panel.
TEST_F(Drawing, LensEffectsAndFlaresTouchOnlyWhatIsUnderThem) {
    Camera& camera = AddCamera();
    camera.background = Color{0, 0, 0.5f};
    camera.effects = {.vignette = 1, .bloom = 1};
    AddMesh(world, square, WHITE, {0, 0, 0});
    AddSprite(panel, GREEN, {310, 560, 0});
    auto& flare = world.CreateChildWith<Flare>("flare");
    flare.node().SetPosition({0, 130, 0});
    // Position 2 puts the element as far beyond the middle of the screen as the flare is before
    // it, from y 130 to -130. There its red is added to the background's 0.5 blue.
    flare.elements = {{.texture = white, .position = 2, .size = {0.02f, 0.02f}, .color = RED}};
    ExpectPixels({{{-318, -566}, BLACK}, {{310, 560}, GREEN}, {{0, -130}, {1, 0, 0.5f}}});
    // The white square ends at x 50 and the background has no green, so green at 56 can only be
    // the glow.
    EXPECT_GT(PixelAt({56, 0}).g, 0.1f);
}

// Of the colours here only the white glyph contains green. Walking right until green is gone
// therefore finds the first point of the outline. The box ends 40 units from the middle, so at 45
// the ground has to show.
TEST_F(Drawing, TextIsOutlinedAndStaysInItsBoxWhileTheGlyphCacheTurnsOver) {
    AddSprite(panel, BLUE, {0, 0, 0}).SetSize(640, 400);
    auto& label = panel.CreateChildWith<Label>("label");
    label.SetSize(80, 80);
    label.fontSize = 80;
    label.effect = Label::Effect::OUTLINE;
    label.effectColor = RED;
    label.text = "■";
    Shoot();
    const Image first = shot;
    float edge = 0;
    while (PixelAt({edge, 0}).g > 0) ++edge;
    ExpectPixels({{{0, 0}, WHITE}, {{edge, 0}, RED}, {{45, 0}, BLUE}, {{0, -45}, BLUE}});

    auto& filler = panel.CreateChildWith<Label>("filler");
    filler.SetSize(0, 0);
    filler.fontSize = 250;
    // Adds 124 different characters, two for each of the 62 last bytes of their UTF-8 form. At
    // size 250 they crowd the label's own glyph out of the cache. Once they are gone the label has
    // to look exactly as before, to the last pixel.
    for (char last = '\x81'; last != '\xbf'; ++last) filler.text += std::string("\xe9\xa1") + last + "\xe9\xa2" + last;
    Shoot();
    filler.text = "";
    Shoot();
    EXPECT_TRUE(shot.pixels == first.pixels);
}

// A glyph tinted with the label's green would lose its red, so much red in the middle shows that
// the emoji's own colours are kept. Blue is low in face, rim and outline, so the first point with
// much blue is the ground, and two units before it lies the outline.
TEST_F(Drawing, EmojiKeepTheirOwnColoursInsideTheLabelsOutline) {
    AddSprite(panel, BLUE, {0, 0, 0}).SetSize(640, 400);
    auto& label = panel.CreateChildWith<Label>("label");
    label.SetSize(200, 100);
    label.fontSize = 80;
    label.color = GREEN;
    label.effect = Label::Effect::OUTLINE;
    label.effectColor = RED;
    label.text = "😀";
    Shoot();
    const Vec3 middle = PixelAt({0, 0});
    EXPECT_GT(middle.r, 0.8f);
    EXPECT_GT(middle.g, 0.6f);
    EXPECT_LT(middle.b, 0.3f);
    // From the middle outwards: the yellow face, its dark rim, then the outline, then the ground.
    float edge = 0;
    while (edge < 100 && PixelAt({edge, 0}).b < 0.5f) ++edge;
    EXPECT_GT(edge, 30);
    const Vec3 outline = PixelAt({edge - 2, 0});
    EXPECT_GT(outline.r, 0.7f);
    EXPECT_LT(outline.g, 0.3f);
}

TEST_F(Drawing, LabelsWrapAndThenShrink) {
    const struct {
        const char* text;
        glm::ivec2 box;
        int maxLines;
        int fittedSize;
        int lines;
    } cases[] = {
        {"あいうえお", {160, 35}, 0, 32, 1},     {"あいうえお", {160, 28}, 0, 32, 1},
        {"あいうえお", {160, 2}, 0, 32, 1},      {"あいうえお", {100, 70}, 0, 32, 2},
        {"あいうえお", {100, 35}, 0, 20, 1},     {"あいうえお", {100, 70}, 1, 20, 1},
        {"あ\nい\nう", {200, 105}, 0, 32, 3},    {"あ\nい\nう", {200, 70}, 0, 23, 3},
        {"あいうえお\nか", {160, 70}, 0, 32, 2},
    };
    auto& label = panel.CreateChildWith<Label>("label");
    label.font = Label::Font::MONOSPACED;
    label.spacingY = 3;
    for (const auto& [text, box, maxLines, fittedSize, lines] : cases) {
        SCOPED_TRACE(fmt::format("{} in {}x{}", text, box.x, box.y));
        label.text = text;
        label.SetSize(box.x, box.y);
        label.maxLines = maxLines;
        EXPECT_EQ(label.FittedFontSize(), fittedSize);
        // The division drops the spacing: three lines of 35 make 105, and 105 / 32 is cut to 3.
        EXPECT_EQ(static_cast<int>(label.PrintedSize().y / fittedSize), lines);
    }
    // This goes on with the text and box of the last case. Positions count from the top right
    // corner: the five characters of the first line begin at -160. Index 5 is the line break, so 6
    // is the lone character of the second line, at -32. An index past the end gives the end of the
    // text.
    label.pivot = Pivot::TOP_RIGHT;
    EXPECT_EQ(label.CharacterPosition(0), Vec2(-160, 0));
    EXPECT_EQ(label.CharacterPosition(6), Vec2(-32, -35));
    EXPECT_EQ(label.CharacterPosition(99), Vec2(0, -35));
}

// A mark that may not begin a line pulls the character before it down with it, and an opening
// bracket at the end of a line goes down itself. In the last text each possible break has a
// closing mark after it, so the line is simply cut after three characters.
TEST_F(Drawing, NoLineBeginsWithAClosingMarkOrEndsWithAnOpeningOne) {
    auto& label = panel.CreateChildWith<Label>("label");
    label.font = Label::Font::MONOSPACED;
    label.spacingY = 3;
    label.pivot = Pivot::TOP_LEFT;
    label.SetSize(100, 70);
    // Three characters fit on a line; where the third one goes is the question.
    for (const auto& [text, third] : std::initializer_list<std::pair<const char*, Vec2>>{
             {"あいうえお", {64, 0}},
             {"あいう。え", {0, -35}},
             {"あい「う」", {0, -35}},
             {"あいう」。", {0, -35}},
             {"あ。。。。", {64, 0}},
         }) {
        SCOPED_TRACE(text);
        label.text = text;
        EXPECT_EQ(label.FittedFontSize(), 32);
        EXPECT_EQ(label.CharacterPosition(2), third);
    }
}

// The camera looks steeply down at the floor, and the two directions are checked against each
// other: the spot's place on the screen must be red there, and the ray back through that place
// must meet the floor at the spot.
TEST_F(Drawing, ACameraPicksWhereItDraws) {
    auto& camera = world.CreateChildWith<Camera>("camera");
    camera.node().SetPosition({0, 22, -5});
    camera.node().SetEulerAngles({80, 0, 0});
    const Vec3 spot(3, 0, 6);
    AddMesh(world, MeshBuilder::Floor({0.3f, 0.3f}), RED, spot);
    const Vec3 onScreen = camera.WorldToScreen(spot);
    ExpectPixels({{Canvas::FromScreen(onScreen), RED}});
    EXPECT_GT(onScreen.x, 320);
    const Ray ray = camera.RayThrough(onScreen);
    // Follows the ray to height 0: the step is -origin.y / direction.y.
    EXPECT_LT(glm::distance(ray.origin - ray.direction * ray.origin.y / ray.direction.y, spot), 0.01f);
}

// Both formats have to respect the limit on width and refuse a file cut to 30 bytes. Exact pixels,
// with the half transparent one, are asked only of PNG, since JPEG is lossy. Filling a 1 by 1
// square keeps the height and crops the sides, which leaves the green of the two middle pixels.
TEST(Pictures, SurviveEncodingAndAreRefusedWhenTooLargeOrDamaged) {
    const Image image{4, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128}};
    for (const Bytes& file : {image.EncodePng(), image.EncodeJpeg()}) {
        EXPECT_EQ(Image::Decode(file, 4)->width, 4);
        EXPECT_FALSE(Image::Decode(file, 3));
        EXPECT_FALSE(Image::Decode(ByteView(file).first(30)));
    }
    EXPECT_EQ(Image::Decode(image.EncodePng())->pixels, image.pixels);
    EXPECT_EQ(image.ScaledToFill(1, 1).pixels, (Bytes{0, 255, 0, 255}));
    EXPECT_FALSE(Texture::FromFileBytes(ToBytes("GIF89a")));
}

// Each line is wrong in its own way: an unknown blend mode, a colour with two numbers, a value
// left out, a number too many, an unknown keyword.
TEST(Materials, AWrongLineIsRefused) {
    for (const char* text : {"blend fuzzy", "color _Color 1 1", "float _Glossiness", "order 1 2", "glow 1"}) {
        EXPECT_FALSE(Material::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace luminar
