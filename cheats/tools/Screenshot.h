#pragma once
#include <string>

#include "engine/Component.h"

namespace Core::Cheats {

// A developer's screenshot taker: the Space key going down takes a shot of the frame at twice the
// screen's resolution, "shot_<game time in seconds>.png" in the working folder. The headless engine
// has no editor outside play, so TakeAShot, set by hand, takes one as well; it is cleared after each
// shot.
class screenshot : public engine::Component {
public:
    static constexpr int SUPER_SIZE = 2;

    bool TakeAShot = false;

    // The file a shot taken at that game time is written to.
    static std::string FileName(float gameTime);

protected:
    void Update() override;
};

} // namespace Core::Cheats
