/*
 * Checks a holder for a struct of references that starts empty, is filled by Set and is read
 * through -> and *. Reading it too early throws std::logic_error with the struct's full name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/container/InjectedServices.h"

namespace injected_services_test {

struct Store {
    int value = 0;
};
// Reference members cannot be rebound, so a struct like this has no assignment operator.
struct Services {
    Store& store;
    const std::string& label;
};

} // namespace injected_services_test

using namespace injected_services_test;

TEST(InjectedServices, ReachingThemBeforeConstructNamesTheStruct) {
    engine::InjectedServices<Services> services;
    EXPECT_FALSE(services.IsSet());
    try {
        (void)services->store;
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("injected_services_test::Services"), std::string::npos)
            << error.what();
    }
}

TEST(InjectedServices, HandOutWhatConstructGaveAndALaterConstructReplacesIt) {
    Store first, second;
    const std::string label = "fighters";
    engine::InjectedServices<Services> services;
    services.Set({first, label});
    ASSERT_TRUE(services.IsSet());
    services->store.value = 3;
    EXPECT_EQ(first.value, 3);
    // Comparing addresses proves that the caller's own string is handed out, not a copy.
    EXPECT_EQ(&(*services).label, &label);

    services.Set({second, label});
    services->store.value = 7;
    // The first store keeps its 3, so the second Set switched the target without writing through
    // the old reference.
    EXPECT_EQ(first.value, 3);
    EXPECT_EQ(second.value, 7);
}
