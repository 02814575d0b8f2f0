/*
 * Puts a chest model under a parent and gives it its opened look. PlaceModel hands back the
 * component found on the copy, and OpenCap is then called on that component to start the lid and
 * light tweens.
 */
#include "progression/chests/ChestAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/Templates.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace App::Chests {

ChestAnimation* ChestAnimation::PlaceModel(const ChestSetup& chestSetup, ChestType type, engine::GameObject& parent) {
    const std::string* model = chestSetup.GetChestObject(type);
    if (!model) return nullptr;
    auto& templates = engine::Templates::Get();
    if (!templates.IsRegistered(*model)) {
        engine::Log::Warning("[ChestAnimation] no chest model '" + *model + "'");
        return nullptr;
    }
    auto* copy = templates.Instantiate(*model, &parent);
    // A template without a ChestAnimation also gives null here, but its copy already stands under
    // the parent.
    return copy->GetComponent<ChestAnimation>();
}

void ChestAnimation::OpenCap() {
    if (_boxCap) {
        auto& cap = _boxCap->GetTransform();
        // The target is relative to the lid's present height, so a second call would raise it
        // further.
        engine::TweenPositionY(cap, cap.Position().y + CAP_RISE, CAP_TIME);
    }
    auto* light = _light ? _light->GetComponent<engine::Image>() : nullptr;
    if (!light) return;
    auto pulse = engine::MakeSequence();
    pulse->Append(engine::TweenAlpha(*light, LIGHT_ALPHA, LIGHT_TIME));
    pulse->SetLoops(-1, engine::LoopType::Yoyo);
    // An endless loop never completes by itself; the link ties it to the owner's lifetime.
    pulse->SetLink(&Owner());
}

} // namespace App::Chests
