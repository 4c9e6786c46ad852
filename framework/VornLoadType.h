#pragma once
// Form of the data-table and configuration files.
namespace Vorn {

enum class VornLoadType : int { Text = 0, Bytes = 1, OnlyTextInEditor = 2, Json = 3 };

}  // namespace Vorn
