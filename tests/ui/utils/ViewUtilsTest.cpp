/*
 * Pins down small view helpers: unpacking RGBA colours, the half height that depends on the
 * screen's shape, the name search through a transform tree, and the accelerating interpolator.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Screen.h"
#include "ui/utils/ColorUtils.h"
#include "ui/utils/ViewUtils.h"
#include "ui/view/AccelerateInterpolator.h"

using Library::Utils::ColorUtils;
using Library::Utils::ViewUtils;

TEST(ColorUtils, PackedColoursHaveRedInTheTopByte) {
    engine::Color c = ColorUtils::CreateColor(0xFF000080u);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    EXPECT_EQ(ViewUtils::NewColor(0x11223344u), (Library::Utils::Color32{0x11, 0x22, 0x33, 0x44}));
}

TEST(ViewUtils, ScreenHalfHeightGrowsOnlyOnNarrowScreens) {
    engine::Engine eng;
    engine::Screen::Get().SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(ViewUtils::ScreenHalfHeight(), 6.4f);
    engine::Screen::Get().SetSize(1080, 2400); // narrower than 9:16
    // 2400 / 1080 is about 2.222, which is 1.25 times 16:9, so the half height grows from 6.4 to
    // 8.
    EXPECT_FLOAT_EQ(ViewUtils::ScreenHalfHeight(), 2400.0f / 1080.0f / 1.7777778f * 6.4f);
}

TEST(ViewUtils, FindInChildrenSearchesDepthFirstInChildOrder) {
    engine::Engine eng;
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", root);
    auto* deep = engine::GameObject::Create("Target", a);
    auto* b = engine::GameObject::Create("Target", root);
    b->SetActive(false);
    // Both "Target" objects match; the one under "A" wins because A's subtree is searched before
    // root's second child.
    EXPECT_EQ(ViewUtils::FindInChildren(root->GetTransform(), "Target"), deep);
    // The start object itself is part of the search.
    EXPECT_EQ(ViewUtils::FindInChildren(root->GetTransform(), "Root"), root);
    EXPECT_EQ(ViewUtils::FindInChildren(a->GetTransform(), "Missing"), nullptr);
    deep->SetParent(nullptr);
    EXPECT_EQ(ViewUtils::FindInChildren(root->GetTransform(), "Target"), b); // inactive, still found
    EXPECT_FLOAT_EQ(Library::View::AccelerateInterpolator().Apply(0.5f), 0.25f);
}
