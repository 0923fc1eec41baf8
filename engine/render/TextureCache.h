#pragma once
// GPU textures of the procedural texture names, made on first use. An empty or unknown
// name gives 0: draw untextured (the material colour alone).
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Gl.h"

namespace eng {

class Log;

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture for `name`, or 0 for none; an unknown name is logged once to `log`.
    GLuint get(std::string_view name, Log* log);
    /// Filtering of every texture: blending between mipmap levels (trilinear) or taking the
    /// nearest level, and anisotropic filtering (1 = off) when the driver has it.
    void setFiltering(bool trilinear, float anisotropy);
    /// A small white texture made and filtered as the named ones are (same format, mipmaps,
    /// wrapping and filtering), so that a draw with it readies the same sampling as theirs.
    GLuint standIn();
    void releaseAll();

private:
    void filter(GLuint tex) const;

    std::unordered_map<std::string, GLuint> textures_;
    std::unordered_set<std::string> unknown_;
    GLuint standIn_ = 0;
    float anisotropy_ = 1.0f;
    bool trilinear_ = true;
    float maxAnisotropy_ = -1.0f; // not yet asked
};

} // namespace eng
