#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/time/routine.h"
#include "host/text_encoding.h"

namespace nayvo {

class Texture;

/// Files, folders and paths. A path that holds "://" is an address; blocking on one ends after 10 seconds.
/// The forms that answer a `Routine` work over frames. A fault that a comment does not mention throws.
class FileHelper {
 public:
  using Names = std::vector<std::string>;
  using TextCallback = std::function<void(const std::string&)>;
  using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;

  /// Bits for `DeleteAllChild`.
  enum FileAttributes { ReadOnly = 1, Hidden = 2, Directory = 16 };

  // Reading

  /// The empty text when the file is missing or the address does not give it.
  static std::string ReadFileAllText(const std::string& fullPath, TextEncoding encoding = TextEncoding::Utf8);
  /// Never calls back for a missing local file.
  static Routine ReadFileAllText(std::string fullPath, TextEncoding encoding, TextCallback callback);
  static Routine ReadFileAllText(std::string fullPath, TextCallback callback);
  static std::string ReadStreamingAssetsFileAllText(const std::string& path);
  static Routine ReadStreamingAssetsFileAllText(const std::string& path, TextCallback callback);

  /// Null for a local path, and when the address gives no image.
  static std::shared_ptr<Texture> ReadTexture(const std::string& fullPath);
  static Routine ReadTexture(std::string fullPath, TextureCallback callback);
  static std::shared_ptr<Texture> ReadStreamingAssetsTexture(const std::string& path);
  static Routine ReadStreamingAssetsTexture(const std::string& path, TextureCallback callback);

  /// A property list's root dictionary, or its root array.
  static Json ReadStreamingAssetsPlist(const std::string& path);
  static Json ReadStreamingAssetsPlistArray(const std::string& path);

  // Writing, copying and deleting

  /// These two make the file's folder; `CreateAssetbundleFile` does not.
  static void WriteTextToFile(const std::string& path, std::string_view text);
  static void WriteBytesToFile(const std::string& path, std::string_view bytes, std::int64_t length);
  static void CreateAssetbundleFile(const std::string& path, std::string_view bytes, std::int64_t length);

  /// False when the source is missing.
  static bool CopyFile(const std::string& source, const std::string& target, bool overwrite);
  /// Copies a tree and tells `onCopied` each new file's path. False when it failed.
  static bool CopyDirectoryAllChildren(const std::string& source, const std::string& target,
                                       const Names& ignoredExtensions = {}, const Names& ignoredFolders = {},
                                       bool overwrite = false, const TextCallback& onCopied = {});
  /// Replaces the target's content with the tree's files, a/b.png becoming a_b.png. False when it failed, and for a
  /// target that holds the source.
  static bool CopyDirectoryToFlatFolder(const std::string& source, const std::string& target,
                                        const Names& ignoredExtensions = {});

  /// The source is a path or an address. A failure is logged and writes nothing.
  static void SyncCopyStreamingAssetsToFile(const std::string& source, const std::string& target);
  static Routine CopyStreamingAssetsToFile(std::string source, std::string target);

  /// Loads a bundle file and makes its first template.
  static Routine LoadAssetbundleFromLocal(std::string folder, std::string fileName);

  /// Joins the two as they are.
  static void DeleteFile(const std::string& path, const std::string& name);
  /// True when the file was there and is gone.
  static bool DeleteFiles(const std::string& folder, const std::string& fileName);
  /// Spares what has one of the attributes in `filter`.
  static void DeleteAllChild(const std::string& folder, int filter = 0);
  static void ConfirmDirectory(const std::string& folder);

  // Sizes, names and folders. What is missing measures 0.

  /// In kilobytes, each file rounded down.
  static int GetAllFileSize(const std::string& folder);
  static std::int64_t GetFileSize(const std::string& file);
  static std::uint32_t GetFileCrc(const std::string& file);

  /// Extensions have their dot, and case matters.
  static bool IsIgnoreFile(const std::string& fileName, const Names& extensions);
  static bool IsIgnoreFolder(const std::string& path, const Names& folderNames);
  /// What follows the last `root` in the path, with forward slashes.
  static std::string AbsoluteToRelativePath(const std::string& root, const std::string& absolutePath);
  static std::string GetPathWithoutExtension(const std::string& path);
  static std::string CreateFileName(const std::string& path, int number, const std::string& suffix, int minimumDigits);

  /// A folder in the data folder, made if need be.
  static std::string GetWritableFolderPath(const std::string& folderName);
  static std::string GetCachesFolderPath(const std::string& folderName) { return GetWritableFolderPath(folderName); }
  static std::string GetTemporaryFolderPath();
};

}  // namespace nayvo
