#pragma once
#include <memory>
#include <string>

#include "core/ICardInfo.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/PointerEvents.h"

class Card;
namespace engine {
class Button;
class CanvasGroup;
class DiContainer;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace App::Dialogs::Merge {

class Merge;
class MergeDialog;

// Where a merge's result goes: into the stored collections (SetupMerge), then on show: the new card
// flies in with a spin, waits for a tap (after the fly-in), and shrinks back into the list.
class MergeTotalView : public engine::Component,
                       public engine::IPointerClickHandler,
                       public engine::Injectable<MergeTotalView> {
public:
    using CardPtr = std::shared_ptr<ICardInfo>;

    static constexpr engine::Vector2 CARD_START{0, -35};
    static constexpr engine::Vector2 SHOWN_POSITION{-4.6f, 8.9f};    // anchored
    static constexpr engine::Vector3 LIST_POSITION{-7.5f, -0.5f, 0}; // world
    static constexpr float FLY_IN = 0.6f;

    // Editor fields.
    std::string _cardViewBasic; // the result card's template
    MergeDialog* mergeDialog = nullptr;
    engine::GameObject* bottomText = nullptr;
    engine::GameObject* effectNormal = nullptr;
    engine::Text* middleText = nullptr;
    engine::Text* middleMergedText = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Button* panelButton = nullptr;
    engine::GameObject* back = nullptr;
    Merge* _merge = nullptr;
    engine::CanvasGroup* resultViews = nullptr;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   CodeBase::Infrastructure::IGameInfoService& gameInfoService, engine::DiContainer& container);

    void SetCurrentResultView(engine::Image* image) { currentMergeResult = image; }
    engine::Image* CurrentResultView() const { return currentMergeResult; }

    // Adds the card of the next level to the stored collections and announces it: a bath keeps the
    // card's ID, a weapon card gets a new one when the collection is written. `inUse` is not read.
    void SetupMerge(const ICardInfo& card, bool inUse);
    // Shows the card SetupMerge made last.
    void PresentResult();
    // The result card, made from the template, flies in.
    void SetupView(const CardPtr& card);
    // A tap after the fly-in: the card returns into the list, then CompleteMerge.
    void EndMerge();
    // Everything back for the next merge; the result card goes.
    void CompleteMerge();
    bool IsShowingMergedCard() const { return mergedCard != nullptr; }
    bool IsAnimFinish() const { return isAnimFinish; }
    Card* MergedCard() const { return mergedCard; }

    void OnPointerClick(engine::PointerEventData&) override { EndMerge(); }

protected:
    void Start() override;

private:
    void Animation(engine::CanvasGroup& group);
    engine::SequencePtr MergedCardAnimation();

    engine::RectTransform* rect = nullptr;
    Card* mergedCard = nullptr;
    CardPtr _lastResult;
    engine::Image* currentMergeResult = nullptr;
    bool isAnimFinish = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup; // the list's, which may close before the fly-in ends
    engine::Vector2 _startPos{};
    engine::Vector3 _startScale{1, 1, 1};
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _service = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    engine::DiContainer* _container = nullptr;
};

} // namespace App::Dialogs::Merge
