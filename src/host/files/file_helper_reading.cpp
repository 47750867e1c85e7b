/*
 * Reads text, images and property lists, copies downloads into files and instantiates bundle
 * templates. For text, a path holding "://" goes to `Http` and any other to the disk. Paths
 * relative to the streaming folder are joined to it first and then handed to the general readers,
 * and for textures they also become addresses on the way. The blocking forms wait inside the call,
 * while the `Routine` forms suspend, and the readers among them hand their result to a callback.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/render/texture.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/template.h"
#include "host/files/file_helper.h"
#include "host/files/platform.h"
#include "host/files/plist.h"

namespace nayvo {
namespace {

constexpr float kLongestBlockingWait = 10;

bool IsAddress(const std::string& path) { return path.find("://") != std::string::npos; }

std::string StreamingPath(const std::string& path) {
  // Joining with `/` means that an absolute `path` replaces the streaming folder instead of being
  // put under it.
  return std::filesystem::path(Platform::STREAMING_ASSETS_PATH()) / path;
}

HttpResponse Download(const std::string& url) {
  return Http::SendAndWait({.url = url, .timeout = kLongestBlockingWait});
}

/// An error page is not the file that was asked for.
std::string TextOf(const HttpResponse& response, TextEncoding encoding) {
  return response.Succeeded() ? DecodeText(response.body, encoding) : "";
}

// An `Error` raised by decoding is logged and becomes null, so callers handle a failed download
// and a body that is no image in the same way.
std::shared_ptr<Texture> TextureOf(const HttpResponse& response) {
  if (!response.Succeeded()) return nullptr;
  try {
    return std::make_shared<Texture>(Bitmap::Decode(response.body));
  } catch (const Error& error) {
    Log::Error("The download is not an image: {}", error.what());
    return nullptr;
  }
}

bool Exists(const std::string& path) {
  // With an error code, a path that cannot be examined counts as missing instead of throwing. So
  // does a folder, since only regular files pass.
  std::error_code ignored;
  const bool exists = std::filesystem::is_regular_file(path, ignored);
  if (!exists) Log::Error("File not exist at: {}", path);
  return exists;
}

Json ReadPlist(const std::string& path, Json::value_t rootKind) {
  Json root = ParsePlist(FileHelper::ReadStreamingAssetsFileAllText(path));
  // The kind is checked here so that callers can rely on getting an object or an array, whichever
  // they asked for.
  if (root.type() != rootKind) throw Error("{}: the property list's root is of the wrong kind", path);
  return root;
}

}  // namespace

std::string FileHelper::ReadFileAllText(const std::string& fullPath, TextEncoding encoding) {
  if (IsAddress(fullPath)) return TextOf(Download(fullPath), encoding);
  return Exists(fullPath) ? DecodeText(RequireFile(fullPath), encoding) : "";
}

// The parameters are taken by value because they must live in the coroutine's frame: the caller's
// own strings may be gone when it resumes.
Routine FileHelper::ReadFileAllText(std::string fullPath, TextEncoding encoding, TextCallback callback) {
  if (IsAddress(fullPath)) {
    HttpResponse response;
    co_await Http::Fetch({.url = fullPath}, response);
    // A failed download still calls back, with the empty text, unlike a missing local file.
    callback(TextOf(response, encoding));
  } else if (Exists(fullPath)) {
    // The wait keeps the callback from running inside the caller's own call. The file is read only
    // after it.
    co_await NextFrame();
    callback(DecodeText(RequireFile(fullPath), encoding));
  }
}

Routine FileHelper::ReadFileAllText(std::string fullPath, TextCallback callback) {
  return ReadFileAllText(std::move(fullPath), TextEncoding::Utf8, std::move(callback));
}

std::string FileHelper::ReadStreamingAssetsFileAllText(const std::string& path) {
  return ReadFileAllText(StreamingPath(path));
}

Routine FileHelper::ReadStreamingAssetsFileAllText(const std::string& path, TextCallback callback) {
  // This is no coroutine itself: the full path is built before the routine is made, so the
  // referenced `path` need not outlive the call.
  return ReadFileAllText(StreamingPath(path), std::move(callback));
}

std::shared_ptr<Texture> FileHelper::ReadTexture(const std::string& fullPath) {
  return IsAddress(fullPath) ? TextureOf(Download(fullPath)) : nullptr;
}

Routine FileHelper::ReadTexture(std::string fullPath, TextureCallback callback) {
  if (!IsAddress(fullPath)) co_return callback(nullptr);
  HttpResponse response;
  co_await Http::Fetch({.url = fullPath}, response);
  callback(TextureOf(response));
}

std::shared_ptr<Texture> FileHelper::ReadStreamingAssetsTexture(const std::string& path) {
  // The path is turned into an address because `ReadTexture` answers null for a plain path.
  return ReadTexture(Http::FileAddress(StreamingPath(path)));
}

Routine FileHelper::ReadStreamingAssetsTexture(const std::string& path, TextureCallback callback) {
  return ReadTexture(Http::FileAddress(StreamingPath(path)), std::move(callback));
}

Json FileHelper::ReadStreamingAssetsPlist(const std::string& path) { return ReadPlist(path, Json::value_t::object); }
Json FileHelper::ReadStreamingAssetsPlistArray(const std::string& path) {
  return ReadPlist(path, Json::value_t::array);
}

void FileHelper::SyncCopyStreamingAssetsToFile(const std::string& source, const std::string& target) {
  const std::string url = Http::FileAddress(source);
  // The check looks at the source as it was given, since the file system knows nothing of the
  // address made from it.
  if (!IsAddress(source) && !std::filesystem::exists(source)) return Log::Error("Not exist: {}", source);
  const HttpResponse response = Download(url);
  if (!response.Succeeded()) return Log::Error("{}:{} src:{} dest:{}", response.Failure(), url, source, target);
  WriteTextToFile(target, response.body);
}

Routine FileHelper::CopyStreamingAssetsToFile(std::string source, std::string target) {
  const std::string url = Http::FileAddress(source);
  HttpResponse response;
  co_await Http::Fetch({.url = url}, response);
  // A missing local source is not looked for beforehand; it shows up here as a failed response,
  // and the target stays untouched.
  if (!response.Succeeded())
    co_return Log::Error("{}\nurl:{}\nsrc :{}\ndest:{}", response.Failure(), url, source, target);
  WriteTextToFile(target, response.body);
}

Routine FileHelper::LoadAssetbundleFromLocal(std::string folder, std::string fileName) {
  co_await NextFrame();
  const auto bundle = AssetBundle::LoadFromFile(PathInside(folder, fileName));
  // A bundle that did not load gives a null template too, so the one test below covers both cases.
  const auto main = bundle ? bundle->MainAsset<Template>() : nullptr;
  if (!main) throw Error("{} is not a bundle with a template", fileName);
  main->Instantiate();
}

}  // namespace nayvo
