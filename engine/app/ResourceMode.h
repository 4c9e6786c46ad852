#pragma once
// Where resources come from: packaged with the program, updatable from the update address, or
// read straight from the source data folder (editor).
namespace engine {

enum class ResourceMode { Unspecified = 0, Package = 1, Updatable = 2, Editor = 3 };

}  // namespace engine
