/*
 * Defines the virtual destructor, which lets backends be deleted through the interface.
 */
#include "engine/app/AudioBackend.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

}  // namespace engine
