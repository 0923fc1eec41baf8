#pragma once
// GLSL 3.30 sources of the scene's programs.
namespace eng::shaders {

/// Lit, fogged, curved-world meshes drawn with per-instance model matrices.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// The same with the material's texture multiplied in.
extern const char* const kMeshFragmentTextured;
/// Camera-facing particle quads and streaks.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

} // namespace eng::shaders
