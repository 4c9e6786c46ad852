#pragma once
// A component beside a UI graphic that rewrites the graphic's mesh each time it is rebuilt.
// Modifiers run in component order; a modifier that is a Behaviour runs only while enabled.
namespace engine {

class VertexHelper;

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
