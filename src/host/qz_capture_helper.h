#pragma once

#include <optional>
#include <string>

#include "engine/render/camera.h"

namespace nayvo {

/// Takes, cuts, watermarks and saves screenshots. It remembers the last one. What cannot be had is null.
class QzCaptureHelper {
 public:
  using TexturePtr = std::shared_ptr<Texture>;
  using EventAppendWatermarkOver = std::function<void(const TexturePtr&)>;

  /// A culling mask that leaves the camera's own.
  static constexpr int kCamerasOwnMask = -1;

  /// The render target takes its size when it is next made: at the first capture, and after a release. A screenshot
  /// takes it at every capture, unless the last one had the screen's size.
  static void SetCaptureScreenParm(bool isfullscreen, Vec2 size);

  /// Null, with a line in the log, when the capture fails.
  static TexturePtr CaptureScreen(bool isTransparent, int cullingMask = kCamerasOwnMask);
  static TexturePtr CaptureScreen(Camera& camera, bool isTransparent, int cullingMask = kCamerasOwnMask);
  /// Replaces the last screenshot by a rectangle of the last capture, from its bottom left, cut to what there is.
  static TexturePtr ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent);
  /// From a path or an address; gives up after 3 seconds.
  static TexturePtr CaptureScreenFromFile(const std::string& fullPath);
  static TexturePtr GetLastScreenshotTexture2D();
  static void ReleaseLastScreenshot();

  /// False, or nothing, when there is no screenshot. It is saved as it was taken, whatever `isTransparent` says.
  static bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool isTransparent);
  static std::optional<std::string> SaveLastScreenshot(bool isTransparent);
  static std::string GetTemporaryFolderPath();
  /// These write a PNG and answer its path.
  static std::string SaveTextureToTemporaryFolderPath(const Texture& texture);
  static std::string SaveTextureToDisk(const Texture& texture, const std::string& fileNameFullPath);

  /// Shows the template, and after `waitTime` captures the main camera again and calls back. A capture that fails
  /// ends the pass all the same, with a line in the log and a call back with null.
  static void AppendWatermarkTemplate(Object& watermarkTemplate, EventAppendWatermarkOver callback, float waitTime,
                                      int cameraDepth);
  /// The template's first child that shows a picture.
  static Object* GetWatermarkTemplateTexture(const Object& watermarkTemplate);
  /// Whoever starts a watermark pass calls this late in every frame.
  static void LateUpdateAppendWatermark();
};

}  // namespace nayvo
