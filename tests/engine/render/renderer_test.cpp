/*
 * Draws small scenes and checks single pixels, so that culling, blending, shadows, smoothing and
 * cached pictures are judged by what reaches the screen. RendererTest supplies a camera at z = -8
 * over a blue background; MakeSquare adds squares that face it, and PixelAt turns a world position
 * into the colour seen there. Each PixelAt takes a new screenshot, so repeated calls also show
 * whether something kept from an earlier frame is still right. The last two tests need no picture:
 * they check the camera's conversions and the blending of joints.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinning.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using namespace test;

const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1);

/// A square, two units wide, that faces -z.
MeshRenderer& MakeSquare(const std::string& json, Color color, const char* shader = "Unlit") {
  auto mesh = std::make_shared<Mesh>();
  // The two axes reach from the centre to the edges, so each side is 2 long, from -1 to 1.
  QuadBatch::AddQuad(mesh->vertices, Vec3(0), kRight, kUp, color);
  for (Vertex& vertex : mesh->vertices) vertex.normal = -kForward;
  mesh->indices = {0, 1, 2, 0, 2, 3};
  auto& renderer = Make(json).Add<MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.materials[0].shader = shader;
  return renderer;
}

// Members are initialised before the constructor's body, so the camera is made before the screen
// gets its size. The conversions therefore have to use the size at the time of the call.
class RendererTest : public testing::Test {
 protected:
  RendererTest() { Screen::width = Screen::height = 64; }

  Color PixelAt(Vec3 world) const {
    const Vec3 point = camera.WorldToScreen(world);
    // Screen y counts up from the bottom but the rows of a bitmap count down from the top. A point
    // at height 45 is thus in row 64 - 1 - 45 = 18.
    return Renderer::Screenshot().At(static_cast<int>(point.x), Screen::height - 1 - static_cast<int>(point.y));
  }

  Camera& camera = Make(R"({"position": [0, 0, -8], "Camera": {"background": "#0000FF"}})").Require<Camera>();
};

TEST_F(RendererTest, DrawsFrontFacesWhereTheCameraSaysTheyAre) {
  MakeSquare(R"({"position": [2, 2, 0]})", kRed);
  // It spans 0 to 4 on both axes and lies behind the red square, which covers 1 to 3. At x = 0.5
  // it shows past the red one's left edge.
  MakeSquare(R"({"position": [2, 2, 1], "scale": 2})", kGreen);
  MakeSquare(R"({"position": [-2, 2, 0], "rotation": [0, 180, 0]})", kRed);
  // A negative scale on one axis reverses the winding on screen, so culling by winding alone would
  // drop this front face.
  MakeSquare(R"({"position": [-2, -2, 0], "scale": [-1, 1, 1]})", kRed);
  MakeSquare(R"({"position": [2, -2, 0], "layer": 5})", kRed);
  // A fixed pixel instead of PixelAt, so that an error shared by drawing and WorldToScreen cannot
  // cancel out.
  EXPECT_EQ(Renderer::Screenshot().At(46, 18), kRed) << "x is right and y is up";
  EXPECT_EQ(PixelAt({0.5f, 2, 1}), kGreen);
  EXPECT_EQ(PixelAt({-2, 2, 0}), kBlue) << "a back face";
  EXPECT_EQ(PixelAt({-2, -2, 0}), kRed) << "a mirrored front face";
  EXPECT_EQ(PixelAt({2, -2, 0}), kBlue) << "a culled layer";
}

/// Gives it a blend shape, so that it is posed anew and fitted to the view.
void Pose(MeshRenderer& renderer) {
  // The mesh is copied before the shape is added, so whoever else shares it stays unposed. The
  // shape moves nothing, and the square keeps its place.
  auto mesh = std::make_shared<Mesh>(*renderer.GetMesh());
  mesh->blendShapes.push_back({.name = "none"});
  renderer.SetMesh(mesh);
}

TEST_F(RendererTest, APosedMeshKeepsWhatFacesTheViewAndCastsItsWholeShadow) {
  Pose(MakeSquare(R"({"position": [2, 2, 0]})", kRed));
  Pose(MakeSquare(R"({"position": [-2, 2, 0], "rotation": [0, 180, 0]})", kRed));
  Pose(MakeSquare(R"({"position": [-2, -2, 0], "scale": [-1, 1, 1]})", kRed));
  EXPECT_EQ(PixelAt({2, 2, 0}), kRed);
  EXPECT_EQ(PixelAt({-2, 2, 0}), kBlue) << "a back face";
  EXPECT_EQ(PixelAt({-2, -2, 0}), kRed) << "a mirrored front face";

  Renderer::SetQuality(Quality::High);
  // The direction points towards the light. A caster at (2, 0, -2) therefore throws its shadow
  // along (-1, 0, 1), reaching the wall at (-1, 0, 1).
  Make(R"({"Light": {"direction": [1, 0, -1], "shadowRadius": 6}})");
  MakeSquare(R"({"position": [0, 0, 1], "scale": 4})", Color(0.6f, 0.6f, 0.6f, 1), "Lit");
  // Seen from behind, but facing the light.
  Pose(MakeSquare(R"({"position": [2, 0, -2], "rotation": [0, -90, 0]})", kWhite, "Lit"));
  // Both points lie on the same grey wall, 3 apart in height. The caster is only 2 high, so the
  // upper one stays lit and serves as the reference.
  EXPECT_GT(PixelAt({-1, 3, 1}).g - PixelAt({-1, 0, 1}).g, 0.08f) << "its shadow";
}

TEST_F(RendererTest, DrawsACoarseFormOnlyWhileItsErrorIsTooSmallToSee) {
  MeshRenderer& square = MakeSquare("{}", kRed);
  auto mesh = std::make_shared<Mesh>(*square.GetMesh());
  // Neither form has the lower left half, and only the finer has the upper right. The one for shadows has nothing.
  mesh->coarse = {{.error = 0.1f, .indices = {0, 1, 2}},
                  {.error = 0.1f, .indices = {0, 0, 0}, .shadowOnly = true},
                  {.error = 5, .indices = {0, 0, 0}}};
  square.SetMesh(mesh);
  // Red here and blue at the lower left together prove that the first coarse form is drawn: the
  // full mesh would fill both places and the other two forms neither.
  EXPECT_EQ(PixelAt({0.6f, 0.6f, 0}), kRed);
  EXPECT_EQ(PixelAt({-0.6f, -0.6f, 0}), kBlue);
  // At a quarter of the distance the same error looks four times as large, which is enough to
  // bring back the full mesh.
  camera.GetObject().SetPosition({0, 0, -2});
  EXPECT_EQ(PixelAt({-0.6f, -0.6f, 0}), kRed) << "nearer";
  camera.GetObject().SetPosition({0, 0, -8});
  // The error is in the mesh's own units, so a scale of 3 enlarges it from 0.1 to 0.3 and must
  // count in the choice.
  square.GetObject().SetLocalScale(Vec3(3));
  EXPECT_EQ(PixelAt({-2, -2, 0}), kRed) << "larger";
}

TEST_F(RendererTest, LaterCamerasDrawOverEarlierOnesAndIntoTextures) {
  MakeSquare(R"({"scale": 3})", kRed);
  // It is farther away than the red square, so it can show at the centre only because the second
  // camera clears the depth first.
  MakeSquare(R"({"position": [0, 0, 5], "layer": 5})", kGreen);
  Make(R"({"position": [0, 0, -8], "Camera": {"depth": 1, "clear": "Depth", "layers": [5]}})");
  const auto& offscreen = Make(R"({"position": [0, 0, -8],
      "Camera": {"layers": [0], "targetSize": [16, 16], "background": "#00000000"}})")
                              .Require<Camera>();
  EXPECT_EQ(PixelAt({0, 0, 0}), kGreen);
  // The second camera clears depth but not colour, so what the first one drew stays wherever the
  // green square does not reach.
  EXPECT_EQ(PixelAt({2, 0, 0}), kRed);
  // Read only after the screenshots above, as nothing else in this test causes the cameras to
  // draw.
  EXPECT_EQ(offscreen.target->ReadBack().At(8, 8), kRed);
  EXPECT_EQ(offscreen.target->ReadBack().At(0, 0).a, 0);
}

TEST_F(RendererTest, MaterialPropertiesDissolveAndBlend) {
  Material& material = MakeSquare("{}", kWhite).materials[0];
  material.SetTexture("_MainTex", std::make_shared<Texture>(Bitmap(2, 2, kRed)));
  material.SetTexture("_NewTex", std::make_shared<Texture>(Bitmap(2, 2, kGreen)));
  EXPECT_EQ(PixelAt(Vec3(0)), kRed);
  // At 1 the dissolve is complete and only _NewTex shows.
  material.SetFloat("_Threshold", 1);
  EXPECT_EQ(PixelAt(Vec3(0)), kGreen);
  material.blend = Material::Blend::Alpha;
  material.SetColor("_Color", {1, 1, 1, 0.5f});
  // Half of the green over half of the blue background: (0, 0.5, 0) + (0, 0, 0.5).
  EXPECT_CLOSE(PixelAt(Vec3(0)), Color(0, 0.5f, 0.5f, 1), 0.01f);
}

TEST_F(RendererTest, TexturesReadiedTogetherDrawAsIfEachWereDecodedWhereItIsDrawn) {
  const std::string file = Bitmap(4, 4, Color(1, 0, 0, 0.5f)).EncodePng();
  for (const float x : {-1.5f, 1.5f}) {
    Material& material = MakeSquare(fmt::format(R"({{"position": [{}, 0, 0]}})", x), kWhite).materials[0];
    material.blend = Material::Blend::Alpha;
    // The right square gets only the first half of the file's bytes, which makes its picture
    // undecodable, while the left one must be unaffected by that.
    material.SetTexture("_MainTex", Texture::FromEncoded(x < 0 ? file : file.substr(0, file.size() / 2), "half.png"));
  }
  // Premultiplied once, over the blue background.
  EXPECT_CLOSE(PixelAt(Vec3(-1.5f, 0, 0)), Color(0.5f, 0, 0.5f, 1), 0.01f);
  // A file that does not decode is reported once and drawn white.
  EXPECT_EQ(PixelAt(Vec3(1.5f, 0, 0)), kWhite);
  // Two screenshots were taken, yet there is one error: a failed picture is not decoded and
  // reported anew for each frame.
  EXPECT_EQ(Errors::Take().size(), 1);
}

TEST_F(RendererTest, OnlyHighQualityHasTheShadowMap) {
  Make(R"({"Light": {"direction": [1, 0, -1], "shadowRadius": 6}})");
  MakeSquare(R"({"scale": 4})", Color(0.6f, 0.6f, 0.6f, 1), "Lit");
  // Its shadow falls 3 to the left and 3 back, at (-1, 0, 0). Seen from the camera the square
  // itself stays right of that spot and does not hide it.
  MakeSquare(R"({"position": [2, 0, -3]})", kWhite, "Lit");
  // The difference between a lit point and the shadowed one, so the result does not hang on the
  // exact brightness of the wall.
  const auto shade = [&] { return PixelAt({-1, 3, 0}).g - PixelAt({-1, 0, 0}).g; };
  Renderer::SetQuality(Quality::Medium);
  EXPECT_NEAR(shade(), 0, 0.02);
  Renderer::SetQuality(Quality::High);
  EXPECT_GT(shade(), 0.08);
}

TEST_F(RendererTest, AShadowFollowsItsCasterAfterKeepingStill) {
  Renderer::SetQuality(Quality::High);
  Make(R"({"Light": {"direction": [1, 0, -1], "shadowRadius": 6}})");
  MakeSquare(R"({"scale": 4})", Color(0.6f, 0.6f, 0.6f, 1), "Lit");
  Object& caster = MakeSquare(R"({"position": [2, 0, -3]})", kWhite, "Lit").GetObject();
  const auto shaded = [&](Vec3 at) { return PixelAt(at + Vec3(0, 3, 0)).g - PixelAt(at).g > 0.08f; };
  // Several still frames first, so that a shadow map kept between frames has the chance to be
  // reused before the caster moves.
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(shaded({-1, 0, 0})) << frame;
  caster.SetLocalPosition({2, -2, -3});
  for (int frame = 0; frame < 3; ++frame) {
    // The old place must be lit again as well as the new one shaded; a map that was only added to
    // would pass the second check alone.
    EXPECT_FALSE(shaded({-1, 0, 0})) << frame;
    EXPECT_TRUE(shaded({-1, -2, 0})) << frame;
  }
}

TEST_F(RendererTest, AboveLowEdgesAreSmoothedAndFlatColourIsLeftAlone) {
  // Turned by 20 degrees so that its edges cut across pixels. Edges along the pixel rows would
  // leave little to smooth.
  MakeSquare(R"({"rotation": [0, 0, 20], "scale": 2})", kRed);
  const auto blends = [&] {
    const Bitmap shot = Renderer::Screenshot();
    int blended = 0;
    for (int y = 0; y < shot.height; ++y) {
      // Counts the pixels that are neither of the two pure colours, which only smoothing can
      // produce in this scene.
      for (int x = 0; x < shot.width; ++x) blended += shot.At(x, y) != kRed && shot.At(x, y) != kBlue;
    }
    return blended;
  };
  Renderer::SetQuality(Quality::Low);
  EXPECT_EQ(blends(), 0);
  for (const Quality quality : {Quality::Medium, Quality::High}) {
    Renderer::SetQuality(quality);
    // The rim is about 70 pixels long.
    EXPECT_GT(blends(), 40);
    EXPECT_EQ(PixelAt(Vec3(0)), kRed);
    // The corners are 2.83 from the centre and this point is 3.54 away, so it is background
    // however the square is turned.
    EXPECT_EQ(PixelAt({2.5f, 2.5f, 0}), kBlue);
  }
}

TEST_F(RendererTest, OnLowWhatKeepsStillIsCopiedFromAPictureThatFollowsEveryChange) {
  Renderer::SetQuality(Quality::Low);
  MeshRenderer& wall = MakeSquare(R"({"scale": 3})", kRed);
  auto heavy = std::make_shared<Mesh>(*wall.GetMesh());
  // Enough triangles to be worth keeping, all of them over the same square.
  for (int i = 0; i < 2500; ++i) heavy->indices.insert(heavy->indices.end(), {0, 1, 2, 0, 2, 3});
  wall.SetMesh(heavy);
  MeshRenderer& behind = MakeSquare(R"({"position": [0, 0, 1]})", kGreen);
  // It clears the depth of the screen for a badge in a corner.
  Make(R"({"position": [0, 0, -8], "Camera": {"depth": 1, "clear": "Depth", "layers": [5]}})");
  MakeSquare(R"({"position": [3, 3, 0], "scale": 0.5, "layer": 5})", kWhite);
  // The blend shape makes this square posed, not still, so it is drawn apart from the kept picture
  // and has to be hidden by the depth that came with it.
  auto moving = std::make_shared<Mesh>(*behind.GetMesh());
  moving->blendShapes.push_back({.name = "none"});
  behind.SetMesh(moving);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(PixelAt({-0.5f, 0, 0}), kRed) << "the picture keeps its depth, frame " << frame;
  }
  // The wall now spans 0 to 6, which bares both points: one shows the background and the other the
  // green square, which reaches from -1 to 1.
  wall.GetObject().SetPosition({3, 0, 0});
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(PixelAt({-2.5f, 0, 0}), kBlue) << "moved away, frame " << frame;
    EXPECT_EQ(PixelAt({-0.5f, 0, 0}), kGreen) << "uncovered, frame " << frame;
  }
  auto picture = std::make_shared<Texture>(Bitmap(2, 2, kWhite));
  // White leaves the red of the vertices as it is. It is looked at twice so that the picture can
  // be kept again before the texture changes.
  wall.materials[0].SetTexture("_MainTex", picture);
  EXPECT_EQ(PixelAt({2, 0, 0}), kRed);
  EXPECT_EQ(PixelAt({2, 0, 0}), kRed);
  // The material still holds the same texture object; only its contents change, so comparing
  // pointers would miss this.
  picture->Edit() = Bitmap(2, 2, Color(0, 0, 0, 1));
  EXPECT_EQ(PixelAt({2, 0, 0}), Color(0, 0, 0, 1)) << "repainted";
}

TEST_F(RendererTest, SoftLayersAreBlurredAndStayBehind) {
  // Replaces the fixture's 64, and PixelAt follows because it reads the size anew in each call.
  Screen::width = Screen::height = 256;
  // A mask with one bit for each layer, so 1 << 10 selects layer 10, where the soft square is.
  camera.softLayers = 1 << 10;
  MeshRenderer& soft = MakeSquare(R"({"layer": 10, "scale": 2})", kWhite);
  auto picture = std::make_shared<Texture>(Bitmap(2, 2, kRed));
  soft.materials[0].SetTexture("_MainTex", picture);
  MeshRenderer& sharp = MakeSquare(R"({"position": [0, 0, 3]})", kGreen);
  // Enough to be kept in a picture of what keeps still, which then holds the backdrop too.
  auto heavy = std::make_shared<Mesh>(*sharp.GetMesh());
  for (int i = 0; i < 2500; ++i) heavy->indices.insert(heavy->indices.end(), {0, 1, 2, 0, 2, 3});
  sharp.SetMesh(heavy);
  for (int frame = 0; frame < 4; ++frame) {
    // The green square is 3 units farther away than the soft one, yet it must show in front: soft
    // layers are a backdrop whatever their depth.
    EXPECT_EQ(PixelAt({0, 0, 0}), kGreen) << frame;
    // The soft square ends at x = 2, so on its edge the blur mixes about equal parts of red and
    // blue.
    EXPECT_NEAR(PixelAt({2, 0, 0}).r, 0.5, 0.25) << frame;
  }
  picture->Edit() = Bitmap(2, 2, kBlue);
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_NEAR(PixelAt({2, 0, 0}).r, 0, 0.05) << "drawn again once repainted, frame " << frame;
    EXPECT_EQ(PixelAt({0, 0, 0}), kGreen) << frame;
  }
}

TEST_F(RendererTest, LinesAndParticlesShow) {
  auto& line = Make(R"({"LineRenderer": {"width": 1, "color": "#FF0000"}})").Require<LineRenderer>();
  line.points = {{-3, 3, 0}, {3, 3, 0}};
  // With no speed the particles stay at the origin and, being 3 wide, cover the middle of the
  // view.
  const auto& puff = Make(R"({"ParticleSystem": {"burst": 3, "speed": 0, "size": 3, "colors": ["#00FF00"]}})")
                         .Require<ParticleSystem>();
  // One frame has to run before anything can be seen of the burst.
  RunFrames();
  EXPECT_EQ(PixelAt({0, 3, 0}), kRed);
  EXPECT_CLOSE(PixelAt(Vec3(0)), kGreen, 0.02f);
  RunSeconds(1.1f);
  EXPECT_FALSE(puff.IsPlaying());
}

TEST(Camera, ConvertsBothWaysInBothProjections) {
  auto& camera = Make(R"({"position": [1, 5, -4], "rotation": [30, -45, 0], "Camera": {}})").Require<Camera>();
  const Vec3 world(-2, 1.5f, 0.5f);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 screen = camera.WorldToScreen(world);
    EXPECT_CLOSE(camera.ScreenToWorld(screen), world, 1e-3f);
    const Ray ray = camera.ScreenToRay(screen);
    // In the orthographic view each ray has its own origin, so the distance is measured from there
    // and not from the camera.
    EXPECT_CLOSE(ray.At(glm::distance(ray.origin, world)), world, 1e-3f);
  }
  // The loop leaves the camera orthographic, which this relies on. The size is half the view's
  // height, so this point is on the top edge, at viewport y = 1, and z is the distance of 7.
  const Vec3 top = camera.GetObject().ToWorld({0, camera.orthographicSize, 7});
  EXPECT_CLOSE(camera.WorldToViewport(top), Vec3(0.5f, 1, 7), 1e-4f);
}

TEST(Skinning, ABentJointKeepsMostOfItsThickness) {
  Mesh mesh{.vertices = {{.position = kRight}}, .skin = {{{0, 1}, {0.5f, 0.5f, 0, 0}}}};
  std::vector<Vertex> posed(1);
  const std::vector<Mat4> joints{Transform{kForward}.Matrix(), Transform{kForward, FromEuler({0, 0, 90})}.Matrix()};
  const std::vector<float> noWeights;
  Posing(mesh, noWeights, joints).Apply(posed, 0, posed.size());
  // Blending the matrices alone gives (0.5, 0.5), 0.71 from the axis; turning halfway gives
  // (0.7071, 0.7071), at the full distance of 1. The expected 0.6036 is the mean of the two.
  EXPECT_CLOSE(posed[0].position, Vec3(0.6036f, 0.6036f, 1), 1e-3f);
}

}  // namespace
}  // namespace nayvo
