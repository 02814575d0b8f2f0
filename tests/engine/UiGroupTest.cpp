/*
 * Follows an image's effective alpha through two nested canvas groups: its own alpha is multiplied
 * by that of each enabled group above it, up to and including one that ignores its parents.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

TEST(UiGroupTest, AlphaMultipliesDownAndStopsAtIgnoringGroup) {
    Engine eng;
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root);
    auto* leaf = GameObject::Create("leaf", mid);
    root->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* midGroup = mid->AddComponent<CanvasGroup>();
    midGroup->SetAlpha(0.25f);
    auto* image = leaf->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    // 0.8 * 0.25 * 0.5.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.1f);
    midGroup->SetIgnoreParentGroups(true);
    // The root's 0.5 drops out.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.2f);
    midGroup->SetEnabled(false); // a disabled group counts for nothing, its ignoring included
    // The root's 0.5 counts again: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.4f);
    midGroup->SetEnabled(true);
    midGroup->SetAlpha(7);
    EXPECT_FLOAT_EQ(midGroup->Alpha(), 1);
}
