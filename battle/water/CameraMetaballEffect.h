#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Effects::WaterComplete {

// What the water effect draws with, as far as its passes need: textures of a size, shaders the device may
// not support, materials made from them, and a camera's target.
struct RenderTexture {
    int width = 0;
    int height = 0;
    int depthBits = 0;
};
struct Shader {
    std::string name;
    bool isSupported = true;
};
struct Material {
    const Shader* shader = nullptr;
    int hideFlags = 0;
};
struct Camera {
    RenderTexture* targetTexture = nullptr;
};

// The device's drawing calls the effect makes; a renderer carries them out, a test reads them.
class IGraphics {
public:
    virtual ~IGraphics() = default;
    virtual RenderTexture* GetTemporary(int width, int height, int depthBits) = 0;
    virtual void ReleaseTemporary(RenderTexture* texture) = 0;
    // One blit sampling the source at the four tap offsets (in texels) through the material.
    virtual void BlitMultiTap(const RenderTexture* source, RenderTexture* dest, const Material& material,
                              const std::array<engine::Vector2, 4>& taps) = 0;
    // A plain copy without a material; through one when it is given.
    virtual void Blit(const RenderTexture* source, RenderTexture* dest, const Material* material) = 0;
};

// The camera effect that makes the droplets look like one body of liquid: the background camera renders
// into a screen-size texture; the droplets' image is shrunk to a quarter, blurred `iterations` times with a
// growing spread so neighbours run together, and drawn over the background through the cut-out material.
class CameraMetaballEffect : public engine::Component {
public:
    static constexpr int DONT_SAVE_HIDE_FLAGS = 52;

    int iterations = 3;
    float blurSpread = 0.6f;
    const Shader* blurShader = nullptr;
    Material* cutOutMaterial = nullptr;
    Camera* bgCamera = nullptr;
    IGraphics* graphics = nullptr;
    int screenWidth = 1280;
    int screenHeight = 720;

    // The blur material shared by every instance, made from blurShader on first use.
    Material& material();
    static bool HasSharedMaterial() { return static_cast<bool>(m_Material); }
    RenderTexture* BackgroundTexture() const { return bgTargetTexture.get(); }

    void FourTapCone(const RenderTexture* source, RenderTexture* dest, int iteration);
    void DownSample4x(const RenderTexture* source, RenderTexture* dest);
    // After the droplet camera rendered: source is its image, destination the screen.
    void OnRenderImage(const RenderTexture* source, RenderTexture* destination);

protected:
    void OnEnable() override;
    // Without a supported blur shader and cut-out shader the effect switches itself off.
    void Start() override;
    void OnDisable() override;

private:
    inline static std::unique_ptr<Material> m_Material;
    std::unique_ptr<RenderTexture> bgTargetTexture;
};

} // namespace Effects::WaterComplete
