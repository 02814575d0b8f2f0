#pragma once
#include "core/BattlePassPrizeContainer.h"
#include "core/IGameInfoService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "garage/card/Characteristic.h"
#include "progression/BattlePassUtility.h"
#include "services/analytics/IAnalytics.h"

namespace App::Dialogs::BattlePass {

// A prize cell of a step, on the free or the premium track: the prize's icon, kind and amount, and
// its ready-to-claim or claimed look. Tapped while visible, with the step complete and the prize not
// yet claimed, it claims the prize (BattlePassUtility::ApplyPrize) and fires
// BattlePassNotificationSignal.
class BattlePassPrizeView : public engine::Component,
                            public engine::Injectable<BattlePassPrizeView>,
                            public engine::IPointerClickHandler {
public:
    static constexpr float CLAIMED_ICON_ALPHA = 0.5f;

    // Editor fields.
    engine::Ref<engine::Image> icon, readyToClaimIcon, claimedIcon, claimedBackground, barFilling;
    engine::Ref<engine::Text> title;
    engine::Ref<Utils::Characteristic> amount;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IGameInfoService& infoService,
                   Analytics::IAnalytics& analytics);

    void Setup(const PrizeItem& prizeItem, int prizeIndex, bool prem, BattlePassUtility& passUtility);
    void UpdateView();
    // Visible: opaque and interactable; hidden: transparent and not interactable.
    void SetVisibility(bool isVisible);
    void OnPointerClick(engine::PointerEventData& data) override;
    void Claim();

private:
    bool Claimed() const;

    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _infoService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    const PrizeItem* _prizeItem = nullptr;
    int _prizeIndex = 0;
    bool _prem = false;
    BattlePassUtility* _passUtility = nullptr;
};

} // namespace App::Dialogs::BattlePass
