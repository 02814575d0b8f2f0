/*
 * Checks that the volume belongs to one engine, is clamped to the range 0 to 1 and refuses NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AudioListener.h"
#include "engine/Engine.h"

using engine::AudioListener;

TEST(AudioListener, OneVolumePerEngineKeptBetweenSilentAndFull) {
    {
        engine::Engine eng;
        EXPECT_EQ(AudioListener::Volume(), 1);
        AudioListener::SetVolume(0.25f);
        EXPECT_EQ(AudioListener::Volume(), 0.25f);
        AudioListener::SetVolume(3);
        EXPECT_EQ(AudioListener::Volume(), 1);
        AudioListener::SetVolume(-1);
        EXPECT_EQ(AudioListener::Volume(), 0);
        // NaN compares false with both bounds, so it is rejected by an error and the 0 set before
        // stays.
        EXPECT_THROW(AudioListener::SetVolume(std::nanf("")), std::invalid_argument);
        EXPECT_EQ(AudioListener::Volume(), 0);
    }
    engine::Engine next;
    EXPECT_EQ(AudioListener::Volume(), 1);
}
