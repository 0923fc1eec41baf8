#pragma once
// What each graphics quality preset (0 fastest .. 5 finest) changes in the picture.
namespace eng {

struct RenderQuality {
    /// Fraction of the window's pixels rendered (the picture is scaled up to the window).
    float resolutionScale = 1.0f;
    /// Multisample anti-aliasing samples; 0 is off.
    int msaaSamples = 0;
    /// Multiplies the scene's fog start and end, and so the drawing distance.
    float fogDistanceScale = 1.0f;
    /// Multiplies every particle effect's particle count.
    float particleScale = 1.0f;
    /// A soft dark blob on the ground under the riders.
    bool blobShadows = true;
    /// Anisotropic filtering of textures seen at grazing angles (1 is off).
    float anisotropy = 1.0f;
};

/// The settings of preset `level` (clamped to 0..5).
RenderQuality renderQuality(int level);

} // namespace eng
