#pragma once
// What a computer king is doing: waiting for its side's field to empty, or turning to its target.
namespace Vorn::Main {

enum class VovOridavudorAIStep { Idle = 0, Aim = 1, Rotate = 2 };

}  // namespace Vorn::Main
