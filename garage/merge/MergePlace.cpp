/*
 * Holds one card for a merge and keeps the merge controller, the slot's picture and the list's
 * filter in step with it. Setup fills the slot, and a double tap empties it through
 * ClearMergePlace and sets the filter back to ALL. SetFree only lets go of the widget, so
 * GetCardInfo still returns the record afterwards.
 */
#include "garage/merge/MergePlace.h"

#include <cmath>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "garage/card/Card.h"
#include "garage/card/CardStateHandler.h"
#include "garage/deck/CardGrouping.h"
#include "garage/merge/Merge.h"

namespace App::Dialogs::Merge {

namespace {
constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr engine::Color CLEAR{0, 0, 0, 0};
} // namespace

void MergePlace::Construct(engine::SignalBus& signalBus) { _signalBus = &signalBus; }

void MergePlace::Start() { _cardPlaceImage = GetComponent<engine::Image>(); }

// The bath test comes first, so only weapon cards reach the bomb and family tests.
FilterType MergePlace::GetFilterType(const ICardInfo& card) {
    if (card.IsBathCard()) return FilterType::BATH;
    if (Cards::IsBomb(card)) return FilterType::LONG_DISTANCE;
    return Cards::WeaponFamily(card);
}

// The record must not be null: it is read at once, before the move into _info.
void MergePlace::Setup(Card& widget, CardPtr info) {
    _isFree = false;
    _isBathMerge = info->IsBathCard();
    _info = std::move(info);
    SetCardProperties(widget);
    if (_merge) {
        _merge->SetupMerge(_info);
        _merge->CheckMerge();
    }
    widget.GetTransform().SetLocalScale({1, 1, 1});
    if (_cardPlaceImage) engine::TweenColor(*_cardPlaceImage, CLEAR, FADE);
    _signalBus->Fire(Signals::MergeFilterChangedSignal{_info, GetFilterType(*_info)});
}

void MergePlace::SetCardProperties(Card& widget) {
    card = &widget;
    widget.Owner().SetParent(&Owner());
    if (auto* rect = widget.GetComponent<engine::RectTransform>()) rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (auto* state = widget.CardStateHandlerProperty()) state->SetCardPosition();
}

void MergePlace::OnPointerClick(engine::PointerEventData& data) {
    if (_isFree) return;
    const bool locked = _merge && _merge->IsMerging();
    // Clicks at 10.0 and 10.5 are 0.5 apart and empty the slot; at 10.0 and 10.8 they do not.
    // NO_CLICK keeps a first click near time 0 from counting as a second.
    if (!locked && std::abs(data.clickTime - _lastTimeClick) < DOUBLE_TAP) {
        ClearMergePlace();
        _signalBus->Fire(Signals::MergeFilterChangedSignal{nullptr, FilterType::ALL});
    }
    _lastTimeClick = data.clickTime;
}

void MergePlace::ClearMergePlace() {
    // The widget lives on its own object, so dropping the pointer alone would leave it on screen.
    if (card) engine::GameObject::Destroy(&card->Owner());
    card = nullptr;
    _isFree = true;
    _lastTimeClick = NO_CLICK;
    if (_merge) _merge->ResetMerge();
    if (_cardPlaceImage) engine::TweenColor(*_cardPlaceImage, WHITE, FADE);
    _info = nullptr;
}

void MergePlace::SetFree() {
    if (_cardPlaceImage) engine::TweenColor(*_cardPlaceImage, WHITE, FADE);
    _isFree = true;
    card = nullptr;
}

} // namespace App::Dialogs::Merge
