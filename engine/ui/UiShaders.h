#pragma once
// GLSL 3.30 sources of the interface's programs.
namespace eng::uishaders {

/// Interface vertices in window pixels, colours premultiplied by their alpha.
extern const char* const kVertex;
/// Plain fills: the vertex colour.
extern const char* const kPlain;
/// Text and icons: the vertex colour times the atlas's coverage.
extern const char* const kTextured;

} // namespace eng::uishaders
