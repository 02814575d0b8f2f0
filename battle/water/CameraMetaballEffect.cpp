/*
 * Composes the final picture from two images: the background camera's texture and the droplets'
 * image given to OnRenderImage. The droplets pass through a chain of temporary textures, shrunk
 * once and then blurred, before both layers are drawn to the destination. OnEnable must have
 * created the background texture before a frame is composed.
 */
#include "battle/water/CameraMetaballEffect.h"

namespace Effects::WaterComplete {

Material& CameraMetaballEffect::material() {
    if (!m_Material) m_Material = std::make_unique<Material>(Material{blurShader, DONT_SAVE_HIDE_FLAGS});
    return *m_Material;
}

void CameraMetaballEffect::OnEnable() {
    bgTargetTexture = std::make_unique<RenderTexture>(RenderTexture{screenWidth, screenHeight, 24});
    if (bgCamera) bgCamera->targetTexture = bgTargetTexture.get();
}

void CameraMetaballEffect::Start() {
    // The order of the checks matters: material() is called only once blurShader is known to be
    // set.
    const bool usable = blurShader && material().shader && material().shader->isSupported && cutOutMaterial &&
                        cutOutMaterial->shader && cutOutMaterial->shader->isSupported;
    if (!usable) SetEnabled(false);
}

void CameraMetaballEffect::OnDisable() { m_Material.reset(); }

void CameraMetaballEffect::DownSample4x(const RenderTexture* source, RenderTexture* dest) {
    const float off = 1.0f;
    graphics->BlitMultiTap(source, dest, material(), {{{-off, -off}, {-off, off}, {off, off}, {off, -off}}});
}

void CameraMetaballEffect::FourTapCone(const RenderTexture* source, RenderTexture* dest, int iteration) {
    // With blurSpread 0.6 the taps lie 0.5, 1.1 and 1.7 texels out on iterations 0, 1 and 2.
    const float off = 0.5f + iteration * blurSpread;
    graphics->BlitMultiTap(source, dest, material(), {{{-off, -off}, {-off, off}, {off, off}, {off, -off}}});
}

void CameraMetaballEffect::OnRenderImage(const RenderTexture* source, RenderTexture* destination) {
    if (!graphics || !source) return;
    if (!Enabled()) {
        graphics->Blit(source, destination, nullptr);
        return;
    }
    const int w = source->width / 4;
    const int h = source->height / 4;
    RenderTexture* buffer = graphics->GetTemporary(w, h, 0);
    DownSample4x(source, buffer);
    for (int i = 0; i < iterations; ++i) {
        // The next texture is taken before the current one is released, so a pass does not read
        // and write the same texture.
        RenderTexture* next = graphics->GetTemporary(w, h, 0);
        FourTapCone(buffer, next, i);
        graphics->ReleaseTemporary(buffer);
        buffer = next;
    }
    // The background goes first because the droplets are drawn over it.
    graphics->Blit(bgTargetTexture.get(), destination, nullptr);
    graphics->Blit(buffer, destination, cutOutMaterial);
    graphics->ReleaseTemporary(buffer);
}

} // namespace Effects::WaterComplete
