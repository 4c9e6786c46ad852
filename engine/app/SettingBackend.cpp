/*
 * Defines the destructor out of line, which anchors the class here.
 */
#include "engine/app/SettingBackend.h"

namespace engine {

SettingBackend::~SettingBackend() = default;

}  // namespace engine
