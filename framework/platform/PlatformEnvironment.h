#pragma once
// What the platform component needs from the device and from neighbouring services, as hooks
// that the application (or a test) sets: network reachability, the device model, pausing the
// game, the volumes of sound groups and the connectivity probe. Unset hooks fall back to a
// desktop default (a local-area network, the model "PC", the engine's time scale, no sound
// groups, no probe).
#include <functional>
#include <string>

namespace Vorn {

class PlatformEnvironment {
 public:
  enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

  static inline std::function<Reachability()> GetReachability;
  static inline std::function<std::string()> GetDeviceModel;
  static inline std::function<void()> PauseGame;
  static inline std::function<void()> ResumeGame;
  static inline std::function<float(const std::string& group)> GetGroupVolume;
  static inline std::function<void(const std::string& group, float volume)> SetGroupVolume;
  // Starts a connectivity probe that answers once (ignored while one is running) and stops it.
  static inline std::function<void(std::function<void(bool)> callBack)> StartDoCheckNet;
  static inline std::function<void()> StopCheckNet;

  static Reachability InternetReachability();
  static std::string DeviceModel();
  static void Pause();
  static void Resume();
  static float Volume(const std::string& group);
  static void SetVolume(const std::string& group, float volume);
  static void StartProbe(std::function<void(bool)> callBack);
  static void StopProbe();

  // Unsets every hook (tests).
  static void Reset();
};

}  // namespace Vorn
