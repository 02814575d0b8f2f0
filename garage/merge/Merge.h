#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/ICardInfo.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/Tween.h"
#include "foundation/CounterUtility.h"
#include "garage/MergeCostSetup.h"
#include "services/analytics/IAnalytics.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace App::Dialogs::Merge {

class DotsAnim;
class MergePlace;
class MergeTotalView;

// The merge controller of the merge dialog. Idle, then one slot filled (the tabs lock), then both:
// the side dots light and the button shows the price of the next level, pressable only when the
// soft money covers it. Pressing it runs the middle dots with the slots locked; then, in one write,
// the price is paid, both cards leave their tables and the card of the next level joins the
// collection. Whatever goes wrong before that write (a slot emptied, a card no longer stored, the
// money short) pays nothing and leaves both cards where they are.
//
// Cards of MergeDialog::CARD_MAX_LEVEL and above are never merged, and a level without a price row
// is a configuration error that hides the button (logged), not a merge for nothing.
class Merge : public engine::Component, public engine::Injectable<Merge> {
public:
    using CardPtr = std::shared_ptr<ICardInfo>;

    // Editor fields.
    DotsAnim* dotsLeft = nullptr;
    DotsAnim* dotsRight = nullptr;
    DotsAnim* dotsMiddle = nullptr;
    MergePlace* leftPlace = nullptr;
    MergePlace* rightPlace = nullptr;
    MergeTotalView* _mergeTotalView = nullptr;
    engine::Button* merge = nullptr;
    engine::Image* mergeImage = nullptr;
    engine::Image* mergeButtonImage = nullptr;
    std::string activeImageSprite, activeImageButtonSprite;
    engine::CanvasGroup* mergeButtonCanvasGroup = nullptr;
    engine::Text* cost = nullptr;
    std::string nonActiveImageSprite, nonActiveImageButtonSprite;

    void Construct(engine::SignalBus& signalBus, Analytics::IAnalytics& analytics,
                   CodeBase::Infrastructure::IDataService& dataService,
                   CodeBase::Infrastructure::CounterUtility& utility, const MergeCostSetup& mergeCostSetup);

    // The card last put into a slot: the result takes its kind and level (a bath result its ID).
    void SetupMerge(CardPtr cardInfo);
    // A slot was filled: the tabs lock; with both filled the side dots run, then the button shows.
    void CheckMerge();
    // The button with the price; hidden instead when the slots no longer hold a pair that can merge.
    void SetupMergeButton();
    // The button's click.
    void MergeProcess();
    // Back to waiting for cards: the dots go dark, the button hides; the tabs unlock once both slots
    // are free.
    void ResetMerge();

    // From the press until the result is stored: the slots hold their cards.
    bool IsMerging() const { return _merging; }
    int64_t CostValue() const { return costValue; }

protected:
    void Start() override;

private:
    // Both slots hold a pair that can merge, with a price row for its result; logs why not.
    bool PairReady();
    void CompleteMerge();
    // Whether the card is in the table it comes from.
    bool IsStored(const ICardInfo& card);
    // Takes it out of that table, in memory; the caller writes the table.
    void RemoveStored(const CardPtr& card);
    void HideButton();

    CardPtr _cardInfo;
    bool mergeBath = false;
    bool _merging = false;
    int64_t costValue = 0;
    engine::Vector2 scale{1, 1};
    engine::TweenPtr scalling;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    CodeBase::Infrastructure::CounterUtility* _utility = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    const MergeCostSetup* _mergeCostSetup = nullptr;
};

} // namespace App::Dialogs::Merge
