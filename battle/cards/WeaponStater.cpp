/*
 * Runs one hand card's drag from the press to the play. Setup supplies the record and the equip
 * service, and Start notes the picture's resting place, parent and scale. While dragged, the
 * picture hangs under the hand object; on release CheckDrop describes the situation to
 * BattleDrop::Decide and goes on to Equip or FlyBack. Both put the picture back under its old
 * parent at its old scale, and a failed Equip ends in FlyBack too.
 */
#include "battle/cards/WeaponStater.h"

#include <exception>

#include "battle/BathFastenersHandler.h"
#include "battle/IFastener.h"
#include "battle/WeaponEquipingHandler.h"
#include "battle/cards/BattleDropRules.h"
#include "battle/cards/PlayerCardsHandler.h"
#include "core/ICardInfo.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "core/TutorialAttribute.h"
#include "core/TutorialStepType.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/Enum.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "garage/WeaponView.h"
#include "garage/card/Card.h"
#include "garage/card/CardStateHandler.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Battle {

using SetupsScript::WeaponData;
using SetupsScript::WeaponType;
using Tutorial::TutorialStepType;

namespace {
constexpr float MOUNT_SCALE_SECONDS = 0.2f;
constexpr float CARD_SCALE_SECONDS = 0.5f;
constexpr float FLY_BACK_SECONDS = 0.3f;
constexpr float CARD_SHRINK_SECONDS = 0.2f;

void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

// The row is dereferenced unchecked, so the card's type must be a weapon kind that has WeaponData.
const WeaponData& RowOf(const ICardInfo& card) {
    return *Library::Utils::ReflectionUtils::GetAttribute<WeaponData>(static_cast<WeaponType>(card.GetCardType()));
}
} // namespace

void WeaponStater::Construct(CodeBase::Infrastructure::IDataService& dataService,
                             Library::Audio::SoundPlayer* soundPlayer, engine::SignalBus& signalBus) {
    _dataService = &dataService;
    _soundPlayer = soundPlayer;
    _signalBus = &signalBus;
}

void WeaponStater::Setup(const SetupsScript::WeaponView* view, CardPtr cardInfo, WeaponEquipingHandler* handler) {
    weaponView = view;
    level = cardInfo ? cardInfo->GetLevel() : 0;
    // The parameter is empty after this move: the level is read before it, and the action type
    // below comes from the member.
    _cardInfo = std::move(cardInfo);
    if (_cardInfo) weaponViewActionType = RowOf(*_cardInfo).ActionType();
    equipingHandler = handler;
}

void WeaponStater::Start() {
    AbstractDrag::Start();
    _cardObject = Owner().GetComponentInParent<::Card>();
    _rectTransform = GetComponent<engine::RectTransform>();
    startPos = _rectTransform ? _rectTransform->AnchoredPosition() : engine::Vector2{};
    _startPreviewPosition = {startPos.x, startPos.y, 0};
    // Remembered because a drag changes the parent, and both endings need the way back.
    _parent = Owner().Parent();
    _startPreviewScale = GetTransform().LocalScale();
    // In the battle the dragged picture rides on the scene's hand, looked up once it starts.
    if (engine::SceneManager::Get().ActiveScene().Name() == "BattleScene")
        if (auto* hand = engine::GameObject::FindObjectOfType<PlayerCardsHandler>()) _parentForDrag = &hand->Owner();
    OurImage = GetComponent<engine::Image>();
    // Copies the sprite once, so the picture must have its own by the time Start runs.
    if (PreviewBack && OurImage) PreviewBack->SetSprite(OurImage->Sprite());
    auto* hub = equipingHandler ? equipingHandler->GetBathFastenerHandler() : nullptr;
    // One mount's scale stands for all of them: it is the size ScaleMounts returns each matching
    // mount to.
    if (hub && !hub->GetFasteners().empty())
        _fastenerStartScale = hub->GetFasteners().front()->GetFastenerTransform().LocalScale();
    if (card) _cardStartScale = card->GetTransform().LocalScale();
}

// A count of zero passes as well, so input that reports no touches can still drag.
bool WeaponStater::OneTouchAtMost() const { return engine::Input::Get().TouchCount() <= 1; }

void WeaponStater::OnPointerDown(engine::PointerEventData& data) {
    if (engine::Input::Get().TouchCount() >= 2) return;
    AbstractDrag::OnPointerDown(data);
    if (_soundPlayer)
        _soundPlayer->PlaySound("click_card_02", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.5f);
}

// Only mounts of this card's action type react. Growing multiplies the current scale, while
// shrinking goes to the fixed start scale, so a growth cut short by a quick release leaves no
// lasting error.
void WeaponStater::ScaleMounts(bool grow, bool freeOnly) {
    auto* hub = equipingHandler ? equipingHandler->GetBathFastenerHandler() : nullptr;
    if (!hub) return;
    for (auto* mount : hub->GetFasteners()) {
        if (mount->GetActionType() != weaponViewActionType) continue;
        if (freeOnly && !mount->IsFreeFastener(WeaponType::NONE)) continue;
        auto& transform = mount->GetFastenerTransform();
        auto to = _fastenerStartScale;
        if (grow) {
            to = transform.LocalScale();
            to.x *= MOUNT_GROW;
            to.y *= MOUNT_GROW;
        }
        engine::TweenScale(transform, to, MOUNT_SCALE_SECONDS);
    }
}

void WeaponStater::OnBeginDrag(engine::PointerEventData&) {
    if (!OneTouchAtMost() || !Mana) return;
    ScaleMounts(true, true);
    SetAlpha(PreviewBack, 0.5f);
    if (card)
        engine::TweenScale(card->GetTransform(), card->GetTransform().LocalScale() * CARD_GROW, CARD_SCALE_SECONDS);
    // Keeps the picture where it is on the screen while the parent changes.
    if (_parentForDrag) Owner().SetParent(_parentForDrag, true);
    // The 0 here is answered by the 1 that FlyBack sends when the card returns unplayed.
    if (_signalBus) _signalBus->Fire(Signals::FadeTutorPointerSignal{0});
}

void WeaponStater::OnDrag(engine::PointerEventData&) {
    if (!OneTouchAtMost() || !Mana) return;
    GetTransform().SetPosition(GetMouseWorldPos() + mOffset);
}

void WeaponStater::OnPointerUp(engine::PointerEventData&) {
    // Runs before the mounts shrink. The drop may have just filled one of them, which is why the
    // shrinking below is not limited to free mounts.
    CheckDrop();
    ScaleMounts(false, false);
    if (card) engine::TweenScale(card->GetTransform(), _cardStartScale, CARD_SCALE_SECONDS);
}

void WeaponStater::CheckDrop() {
    // Cleared first, so a mount from an earlier drop cannot reach EquipWeapon.
    TargetFastener = nullptr;
    auto* hub = equipingHandler ? equipingHandler->GetBathFastenerHandler() : nullptr;
    // A card that cannot be paid for is never played, wherever it is let go.
    if (!_cardInfo || !hub || !Mana) return FlyBack();
    // Gathers plain values, so that the rule itself needs no access to the scene. The bath drop
    // point is filled in only for a weapon that needs no mount.
    BattleDrop::Release release;
    release.kind = static_cast<WeaponType>(_cardInfo->GetCardType());
    release.actionType = weaponViewActionType;
    release.needsMount = RowOf(*_cardInfo).IsNeedFastener();
    release.picture = GetTransform().Position().XY();
    if (!release.needsMount)
        release.bathDropPoint = equipingHandler->GetFastenerByWeaponActionType(weaponViewActionType).XY();
    release.anchoredY = _rectTransform ? _rectTransform->AnchoredPosition().y : 0;
    // Half the height in the card's own units: a card 200 high gives 100, whatever its current
    // scale.
    release.cardHalfHeight = card ? card->LocalRect().height / 2 : 0;
    release.startY = startPos.y;
    release.bombEquipped = equipingHandler->IsBombEquipped();
    const auto outcome = BattleDrop::Decide(release, hub->GetFasteners());
    if (!outcome.equip) return FlyBack();
    TargetFastener = outcome.target;
    Equip();
}

void WeaponStater::Equip() {
    if (_soundPlayer) _soundPlayer->PlaySound("card_gun_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.4f);
    // The picture is put back at rest before the widget is hidden, so it is in its place should
    // the widget be shown again.
    Owner().SetParent(_parent, false);
    GetTransform().SetLocalScale(_startPreviewScale);
    if (_rectTransform) _rectTransform->SetAnchoredPosition(_startPreviewPosition.XY());
    auto* widget = _cardObject;
    auto record = widget ? widget->GetCardInfo() : _cardInfo;
    // Read before SetCardPlayed moves the widget to the end; the failure path needs it to restore
    // the order.
    const int place = widget ? widget->Owner().SiblingIndex() : 0;
    SetCardPlayed(widget, true, place);
    // The record is folded before the weapon is equipped, so a failure below finds it in the fold
    // pile already.
    if (_signalBus) _signalBus->Fire(Signals::FoldCardSignal{record});
    try {
        // A mount is passed on only for a weapon that needs one; others get null even if the drop
        // had a target.
        equipingHandler->EquipWeapon(record, widget, RowOf(*record).IsNeedFastener() ? TargetFastener : nullptr, level);
    } catch (const std::exception& error) {
        // Nothing was spent: the card goes back to its place in the hand, playable. Its folded record is
        // dealt no second time while the card is held unplayed.
        engine::Log::Error("[WeaponStater] the " + engine::EnumName(static_cast<WeaponType>(record->GetCardType())) +
                           " card could not be played: " + error.what());
        SetCardPlayed(widget, false, place);
        FlyBack();
        return;
    }
    CompleteTutorialStep();
}

// A played card goes last in its row, behind the shown ones; PlayerCardsHandler::MakeCard counts
// on that order when it inserts a new card. Undoing it reverses all three changes: a card played
// from index 1 returns to index 1, is shown and counts as unused.
void WeaponStater::SetCardPlayed(::Card* widget, bool played, int place) {
    if (!widget) return;
    if (widget->Owner().Parent()) {
        if (played) widget->Owner().SetAsLastSibling();
        else widget->Owner().SetSiblingIndex(place);
    }
    widget->Owner().SetActive(!played);
    if (auto* state = widget->CardStateHandlerProperty()) state->SetCardUsed(played);
}

void WeaponStater::CompleteTutorialStep() {
    if (!_dataService || !_signalBus) return;
    const auto step = _dataService->GetTutorialCurrentStep();
    // Only the battle tutorial's own steps wait for a card to be played.
    if (step < TutorialStepType::TUTORIAL_BATTLE || step >= TutorialStepType::BATTLE_TUTORIAL_END) return;
    // Looked up before the completion signal goes out, so the choice below does not depend on what
    // its listeners change. A step without a row, or whose next step has none, falls to
    // ShowTutorialSignal.
    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<Tutorial::TutorialAttribute>(step);
    const auto* next =
        row ? Library::Utils::ReflectionUtils::GetAttribute<Tutorial::TutorialAttribute>(row->NextStep()) : nullptr;
    _signalBus->Fire<Signals::CompleteTutorialSignal>();
    if (next && next->IsMaskNeed()) _signalBus->Fire<Signals::TutorialViewPointerSignal>();
    else _signalBus->Fire<Signals::ShowTutorialSignal>();
}

void WeaponStater::FlyBack() {
    if (PreviewBack) engine::TweenAlpha(*PreviewBack, 1, FLY_BACK_SECONDS);
    // Keeps the picture where it was let go, so that the flight starts from there; Equip passes
    // false because it sets the position itself.
    Owner().SetParent(_parent, true);
    GetTransform().SetLocalScale(_startPreviewScale);
    if (card)
        engine::TweenScale(card->GetTransform(), card->GetTransform().LocalScale() * (1 / CARD_GROW),
                           CARD_SHRINK_SECONDS);
    if (OurImage) {
        auto* image = OurImage;
        // The picture fades out in flight while the backing copy with the same sprite fades in at
        // the resting place. Once it has arrived, full alpha is restored in one step for the next
        // drag. The card may be destroyed within those 0.3 seconds, hence the check that the image
        // is alive.
        engine::TweenAlpha(*image, 0, FLY_BACK_SECONDS)->OnComplete([image] {
            if (engine::IsAlive(image)) SetAlpha(image, 1);
        });
    }
    // The backing copy stays under the parent during the drag, so its local position is the
    // resting place in the coordinates the tween uses. Without one, the position noted in Start is
    // used.
    const auto back = PreviewBack ? PreviewBack->GetTransform().LocalPosition() : _startPreviewPosition;
    engine::TweenLocalPosition(GetTransform(), back, FLY_BACK_SECONDS);
    if (_signalBus) _signalBus->Fire(Signals::FadeTutorPointerSignal{1});
}

} // namespace App::Battle
