#include "host/qz_capture_helper.h"

#include "engine/app/input.h"
#include "engine/core/files.h"
#include "engine/core/logged_attempt.h"
#include "engine/io/http.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "host/files/file_helper.h"

namespace nayvo {
namespace {

using TexturePtr = QzCaptureHelper::TexturePtr;

constexpr float kLongestFileWait = 3;

struct AppendWatermarkInfo {
  bool NeedAppendWatermark = false;
  float WaitTime = 1;
  Handle<Object> CurWatermarkTemp;
  float UICameraDepth = 0;
  QzCaptureHelper::EventAppendWatermarkOver OnAppendWatermarkOver;
};

struct Capture {
  std::unique_ptr<RenderTexture> s_lastCSRender;
  TexturePtr s_lastCSTexture;
  /// The bytes of the file that the last screenshot came from, if it did.
  std::optional<std::string> fileBytes;
  bool transparent = false;
};

/// Never freed: at exit the graphics device is already closed.
Capture& last = *new Capture;
AppendWatermarkInfo s_watermarkInfo;
bool isCapFullScreen = true;
Vec2 capSize(0);

bool HasCapture() {
  const bool has = last.s_lastCSRender && last.s_lastCSTexture;
  if (!has) Log::Error("Please use CaptureScreen before call me!");
  return has;
}

glm::ivec2 SizeOf(const Texture& texture) { return {texture.Width(), texture.Height()}; }

/// The screenshot's size: that of the last one when it had the screen's, or else the asked size, even when it
/// differs from the render target's.
glm::ivec2 TextureSize(glm::ivec2 asked) {
  const glm::ivec2 screen = Screen::Size();
  return last.s_lastCSTexture && SizeOf(*last.s_lastCSTexture) == screen ? screen : asked;
}

TexturePtr Keep(Bitmap pixels, bool transparent) {
  for (size_t alpha = 3; !transparent && alpha < pixels.pixels.size(); alpha += 4) pixels.pixels[alpha] = UINT8_MAX;
  last.transparent = transparent;
  return last.s_lastCSTexture = std::make_shared<Texture>(std::move(pixels));
}

/// No camera draws the UI, so it is painted here: all of it for a camera that sees its layer, or else the watermark.
/// The target is copied into a screenshot of the given size from their bottom left corners, cut to what fits.
TexturePtr Shoot(const Camera& camera, glm::ivec2 size, bool transparent, const Object* watermark = nullptr) {
  const RenderTexture& target = *last.s_lastCSRender;
  const Vec2 stretch = Vec2(target.Width(), target.Height()) / Screen::Size();
  Renderer::Draw(camera, target);
  target.BeginDrawing();
  if (camera.cullingMask >> Camera::kUiLayer & 1) {
    PaintUi(Canvas::DrawAll(), stretch);
  } else if (watermark && watermark->GetInParents<Canvas>()) {
    PaintUi(Canvas::DrawOnly(*watermark), stretch);
  }
  const Bitmap drawn = target.ReadBack();
  Bitmap shot(size.x, size.y);
  shot.Paste(drawn, 0, size.y - drawn.height);
  return Keep(std::move(shot), transparent);
}

/// Leaves the scene as it was before the pass: the template hidden and the main camera's depth given back.
void RestoreAfter(const AppendWatermarkInfo& pass) {
  if (pass.CurWatermarkTemp) pass.CurWatermarkTemp->SetActive(false);
  if (pass.NeedAppendWatermark && Camera::Main()) Camera::Main()->depth = pass.UICameraDepth;
}

/// Ends the pass that is pending, if any.
void EndWatermarkPass() { RestoreAfter(std::exchange(s_watermarkInfo, {})); }

/// The camera that captures draw, or null with a line in the log.
Camera* MainCamera() {
  Camera* camera = Camera::Main();
  if (!camera) Log::Info("VkUtils CaptureScreen: not found the mainCamera.");
  return camera;
}

/// The watermarked screenshot, or null with a line in the log when it cannot be had.
TexturePtr ShootWatermark(const AppendWatermarkInfo& pass) {
  if (!HasCapture()) return nullptr;
  Camera* camera = MainCamera();
  if (!camera) return nullptr;
  const bool shot =
      LoggedAttempt([&] { Shoot(*camera, SizeOf(*last.s_lastCSTexture), last.transparent, pass.CurWatermarkTemp); });
  return shot ? last.s_lastCSTexture : nullptr;
}

}  // namespace

void QzCaptureHelper::SetCaptureScreenParm(bool isfullscreen, Vec2 size) {
  isCapFullScreen = isfullscreen;
  capSize = size;
}

TexturePtr QzCaptureHelper::CaptureScreen(bool isTransparent, int cullingMask) {
  Camera* camera = MainCamera();
  return camera ? CaptureScreen(*camera, isTransparent, cullingMask) : nullptr;
}

TexturePtr QzCaptureHelper::CaptureScreen(Camera& camera, bool isTransparent, int cullingMask) {
  const glm::ivec2 size = glm::max(isCapFullScreen ? Screen::Size() : capSize, Vec2(1));
  if (!last.s_lastCSRender) last.s_lastCSRender = std::make_unique<RenderTexture>(size.x, size.y);
  last.fileBytes.reset();
  const uint32_t ownMask = camera.cullingMask;
  if (cullingMask != kCamerasOwnMask) camera.cullingMask = cullingMask;
  // A capture that fails answers nothing, rather than the screenshot before it as if it were new.
  const bool shot = LoggedAttempt([&] { Shoot(camera, TextureSize(size), isTransparent); });
  camera.cullingMask = ownMask;
  return shot ? last.s_lastCSTexture : nullptr;
}

TexturePtr QzCaptureHelper::ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent) {
  if (!HasCapture()) return nullptr;
  const Bitmap whole = last.s_lastCSRender->ReadBack();
  const glm::dvec2 limit(whole.width, whole.height);
  const glm::ivec2 from = glm::clamp(glm::dvec2(x, y), glm::dvec2(0), limit);
  const glm::ivec2 to = glm::clamp(glm::dvec2(x, y) + glm::dvec2(w, h), glm::dvec2(0), limit);
  if (to.x <= from.x || to.y <= from.y) return nullptr;
  Bitmap part(to.x - from.x, to.y - from.y);
  part.Paste(whole, -from.x, to.y - whole.height);
  return Keep(std::move(part), isTransparent);
}

TexturePtr QzCaptureHelper::CaptureScreenFromFile(const std::string& fullPath) {
  ReleaseLastScreenshot();
  const HttpResponse response = Http::SendAndWait({.url = Http::FileAddress(fullPath), .timeout = kLongestFileWait});
  if (response.Succeeded() && LoggedAttempt([&] { Keep(Bitmap::Decode(response.body), true); }))
    last.fileBytes = response.body;
  return last.s_lastCSTexture;
}

TexturePtr QzCaptureHelper::GetLastScreenshotTexture2D() { return last.s_lastCSTexture; }
void QzCaptureHelper::ReleaseLastScreenshot() { last = {}; }

bool QzCaptureHelper::SaveLastScreenshot(const std::string& toFileNameFullPath, bool /*isTransparent*/) {
  if (!last.s_lastCSTexture) return false;
  WriteFile(toFileNameFullPath, last.fileBytes ? *last.fileBytes : last.s_lastCSTexture->Pixels().EncodePng());
  return true;
}

std::optional<std::string> QzCaptureHelper::SaveLastScreenshot(bool isTransparent) {
  const std::string path = GetTemporaryFolderPath() + "screenshot.png";
  return SaveLastScreenshot(path, isTransparent) ? std::optional(path) : std::nullopt;
}

std::string QzCaptureHelper::GetTemporaryFolderPath() { return FileHelper::GetTemporaryFolderPath(); }

std::string QzCaptureHelper::SaveTextureToTemporaryFolderPath(const Texture& texture) {
  return SaveTextureToDisk(texture, GetTemporaryFolderPath() + "temptexture.png");
}

std::string QzCaptureHelper::SaveTextureToDisk(const Texture& texture, const std::string& fileNameFullPath) {
  WriteFile(fileNameFullPath, texture.Pixels().EncodePng());
  return fileNameFullPath;
}

void QzCaptureHelper::AppendWatermarkTemplate(Object& watermarkTemplate, EventAppendWatermarkOver callback,
                                              float waitTime, int cameraDepth) {
  EndWatermarkPass();
  Camera* camera = Camera::Main();
  if (!HasCapture() || !camera) return;
  s_watermarkInfo = {true, waitTime, watermarkTemplate, std::exchange(camera->depth, cameraDepth), std::move(callback)};
  watermarkTemplate.SetActive(true);
}

Object* QzCaptureHelper::GetWatermarkTemplateTexture(const Object& watermarkTemplate) {
  for (Object* child : watermarkTemplate.Children()) {
    if (child->Get<Image>() || child->Get<RawImage>()) return child;
  }
  return nullptr;
}

void QzCaptureHelper::LateUpdateAppendWatermark() {
  if (!s_watermarkInfo.NeedAppendWatermark) return;
  if (s_watermarkInfo.WaitTime >= 0) {
    s_watermarkInfo.WaitTime -= Clock::Delta();
    return;
  }
  // The pass is over before it draws, so a drawing that fails ends it once rather than failing again every frame.
  const AppendWatermarkInfo pass = std::exchange(s_watermarkInfo, {});
  const TexturePtr marked = ShootWatermark(pass);
  RestoreAfter(pass);
  if (pass.OnAppendWatermarkOver) pass.OnAppendWatermarkOver(marked);
}

}  // namespace nayvo
