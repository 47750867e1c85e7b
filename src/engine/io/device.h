#pragma once

#include <string>
#include <vector>

#include "engine/io/system_language.h"

namespace nayvo {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// What draws the frames. It stays as it is here while nothing is drawn.
struct GraphicsInfo {
  std::string name = "None";
  std::string type = "Null";
  std::string version;
  /// 0 when the driver does not say.
  int memoryMb = 0;
  int maxTextureSize = 0;
  int shaderLevel = 0;
  /// The engine's numbers of the supported formats, ascending.
  std::vector<int> textureFormats;
};

/// The machine the game runs on. The shell sets the fields before the first scene loads.
class Device {
 public:
  static inline SystemLanguage language = SystemLanguage::English;
  static inline NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  static inline GraphicsInfo graphics;
  /// 0 when unknown.
  static inline float screenDpi = 0;

  static bool IsOnline() { return reachability != NetworkReachability::NotReachable; }

  /// The language that the user's locale variables ask for.
  static SystemLanguage SystemLocaleLanguage();

  /// 32 hexadecimal digits that no other call, run or machine will give.
  static std::string NewRandomId();
  /// A random id, made once and kept with the preferences. It says nothing about the machine.
  static std::string UniqueIdentifier();

  static std::string AppVersion();
  static std::string OperatingSystem();
  static std::string Name();
  static std::string Model();
  static std::string ProcessorType();
  static int SystemMemoryMb();
};

}  // namespace nayvo
