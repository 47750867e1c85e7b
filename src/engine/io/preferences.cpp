/*
 * Answers each read from a map in memory and keeps beside it a second map of changes that have yet
 * to reach the disk. Setters and deletions alter both maps; Commit hands the changes to the file
 * and forgets them only when the write succeeds. Without a file they simply gather.
 */
#include "engine/io/preferences.h"

#include "engine/io/preference_file.h"

namespace nayvo {
namespace {

/// A disk that refused a write is left in peace for this many frames.
constexpr int kFramesBetweenRetries = 120;

struct Store {
  PreferenceValues values;
  PreferenceChanges unsaved;
  std::unique_ptr<PreferenceFile> file;
  int framesUntilRetry = 0;
};

Store& TheStore() {
  static Store& store = *new Store;  // Outlives every static that saves on its way out.
  return store;
}

template <class T>
const T* Find(std::string_view key) {
  const auto found = TheStore().values.find(key);
  return found == TheStore().values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, PreferenceValue value) {
  Store& store = TheStore();
  const auto found = store.values.find(key);
  // Variants of different types are unequal, so float 1 replaces int 1. An equal value leaves
  // nothing to write, so setting it again each frame costs no disk access.
  if (found != store.values.end() && found->second == value) return;
  store.unsaved[std::string(key)] = value;
  store.values[std::string(key)] = std::move(value);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) { return TheStore().values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  const std::string name(key);
  if (TheStore().values.erase(name) > 0) TheStore().unsaved[name] = std::nullopt;
}

void Preferences::DeleteAll() {
  Store& store = TheStore();
  // Keys erased before have had their deletions recorded already, so the remaining ones are
  // enough.
  for (const auto& [key, value] : store.values) store.unsaved[key] = std::nullopt;
  store.values.clear();
}

void Preferences::Save() { TheStore().framesUntilRetry = 0; }

void Preferences::Open(const std::filesystem::path& folder) {
  // Lets go of the old file first, for it holds a lock on its folder and the same folder may be
  // opened again. Changes made before the first Open have no file to go to and are dropped below.
  Close();
  Store& store = TheStore();
  store.file = std::make_unique<PreferenceFile>(folder);
  store.values = store.file->Load();
  store.unsaved.clear();
}

void Preferences::Commit() {
  Store& store = TheStore();
  if (!store.file || store.unsaved.empty()) return;
  // After a failure the next 120 calls only count down, and the one after them tries again.
  // Changes made meanwhile join the same map and go out together.
  if (store.framesUntilRetry > 0) {
    --store.framesUntilRetry;
  } else if (store.file->Write(store.unsaved)) {
    store.unsaved.clear();
  } else {
    store.framesUntilRetry = kFramesBetweenRetries;
  }
}

void Preferences::Close() {
  // Clears any wait, or Commit would count a frame down instead of writing.
  Save();
  Commit();
  TheStore().file.reset();
}

}  // namespace nayvo
