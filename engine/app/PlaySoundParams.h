#pragma once
// How one sound is played. Volume is the volume within its group; a higher priority may take the
// place of a lower one when the group has no free agent.
namespace engine {

struct PlaySoundParams {
  float time = 0;
  bool muteInSoundGroup = false;
  bool loop = false;
  int priority = 0;
  float volumeInSoundGroup = 1;
  float fadeInSeconds = 0;
  float pitch = 1;
  float panStereo = 0;
  float spatialBlend = 0;
  float maxDistance = 100;
};

}  // namespace engine
