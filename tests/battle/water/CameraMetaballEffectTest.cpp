/*
 * Runs the droplet camera effect against a fake graphics layer and checks the order and sizes of
 * its blits instead of pixels. The recorder turns each call into text, so a whole frame compares
 * as one list: a shrinking blit, the blur passes, a copy and the cut-out. The fixture wires
 * shader, material, camera and recorder into the effect while its object is inactive, then
 * activates it and steps the engine once. One test uses a supported shader, the other an
 * unsupported one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/water/CameraMetaballEffect.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace Effects::WaterComplete;

namespace {

// Hands out textures and notes every call as text: "blit 320x180 taps 0.5", "copy", "cut-out".
struct Recorder : IGraphics {
    std::vector<std::unique_ptr<RenderTexture>> made;
    std::vector<std::string> calls;
    // Textures handed out minus textures given back; zero after a frame means the effect released
    // what it took. The objects stay in `made` either way, so a released pointer still points at a
    // live texture.
    int held = 0;
    RenderTexture* GetTemporary(int w, int h, int depth) override {
        made.push_back(std::make_unique<RenderTexture>(RenderTexture{w, h, depth}));
        ++held;
        return made.back().get();
    }
    void ReleaseTemporary(RenderTexture*) override { --held; }
    void BlitMultiTap(const RenderTexture*, RenderTexture* dest, const Material&,
                      const std::array<engine::Vector2, 4>& taps) override {
        // One tap stands for all four. Its x is cut to three characters after std::to_string has
        // written six decimals: 1.7 becomes "1.700000", then "1.7".
        calls.push_back("blit " + std::to_string(dest->width) + "x" + std::to_string(dest->height) + " taps " +
                        std::to_string(taps[2].x).substr(0, 3));
    }
    void Blit(const RenderTexture*, RenderTexture*, const Material* material) override {
        calls.push_back(material ? "cut-out" : "copy");
    }
};

class CameraMetaballEffectTest : public ::testing::Test {
protected:
    CameraMetaballEffect* Effect(bool supported = true) {
        blur.isSupported = supported;
        auto* camera = engine::GameObject::Create("WaterCamera");
        camera->SetActive(false); // the editor's fields are there before it is enabled
        auto* effect = camera->AddComponent<CameraMetaballEffect>();
        effect->blurShader = &blur;
        effect->cutOutMaterial = &cutOut;
        effect->bgCamera = &background;
        effect->graphics = &recorder;
        camera->SetActive(true);
        engine.Step();
        return effect;
    }
    engine::Engine engine;
    Shader blur{"Blur"}, cutOutShader{"CutOut"};
    Material cutOut{&cutOutShader};
    Camera background;
    Recorder recorder;
};

TEST_F(CameraMetaballEffectTest, TheDropletsAreShrunkToAQuarterBlurredWithAGrowingSpreadAndCutOutOverTheBackground) {
    auto* effect = Effect();
    ASSERT_TRUE(effect->Enabled());
    EXPECT_EQ(background.targetTexture, effect->BackgroundTexture());
    RenderTexture screen{1282, 721, 24}; // not divisible by 4
    effect->OnRenderImage(&screen, nullptr);
    // 1282 / 4 and 721 / 4 lose their remainders and give 320 and 180. The first blit shrinks with
    // offset 1.0; three blur passes follow at 0.5, 1.1 and 1.7, each 0.6 wider than the one
    // before.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"blit 320x180 taps 1.0", "blit 320x180 taps 0.5", "blit 320x180 taps 1.1",
                                        "blit 320x180 taps 1.7", "copy", "cut-out"}));
    EXPECT_EQ(recorder.held, 0);
    EXPECT_EQ(effect->material().hideFlags, CameraMetaballEffect::DONT_SAVE_HIDE_FLAGS);

    recorder.calls.clear();
    // Without blur passes the shrunken image still goes through the copy and the cut-out.
    effect->iterations = 0;
    effect->OnRenderImage(&screen, nullptr);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"blit 320x180 taps 1.0", "copy", "cut-out"}));
}

TEST_F(CameraMetaballEffectTest, AnUnsupportedShaderSwitchesTheEffectOffAndReEnablingMakesNewResources) {
    auto* off = Effect(false);
    EXPECT_FALSE(off->Enabled());
    EXPECT_FALSE(CameraMetaballEffect::HasSharedMaterial());
    RenderTexture screen{1280, 720, 24};
    off->OnRenderImage(&screen, nullptr);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"copy"})); // the image goes through unchanged

    blur.isSupported = true;
    auto* first = off->BackgroundTexture();
    off->SetEnabled(true);
    EXPECT_NE(off->BackgroundTexture(), nullptr);
    EXPECT_NE(off->BackgroundTexture(), first);
}

} // namespace
