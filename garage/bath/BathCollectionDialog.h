#pragma once
#include "core/BathInCollectionData.h"
#include "core/IGameInfoService.h"
#include "core/RecordList.h"
#include "engine/Math.h"
#include "engine/container/Injectable.h"
#include "garage/BathSetup.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"
#include "ui/lists/RecycleListView.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

namespace App::Dialogs::BathCollection {

class BathPreview;

// The baths the player owns besides the equipped one, pairs first, and a preview of the equipped
// bath with its level, health and the collection's size. A bath card dragged onto the preview is
// equipped (DragBathCard). While the tutorial's first-bath step is not done the dialog stays open,
// unless the collection holds no bath to equip (the step cannot be done then).
class BathCollectionDialog : public engine::DerivedInjectable<BathCollectionDialog, Library::Dialogs::Dialog>,
                             public Library::Lists::RecycleListView::IListAdapter {
public:
    // Editor fields.
    engine::ScrollRect* scrollRectCollection = nullptr;
    Library::Lists::RecycleListView* listViewBath = nullptr;
    BathPreview* bathPreview = nullptr;
    engine::Text* bathLevel = nullptr;
    engine::Text* bathHP = nullptr;
    engine::Text* bathCount = nullptr;
    engine::GameObject* effect = nullptr;
    engine::GameObject* bathPreviewForTutor = nullptr;
    engine::Vector2 spacingGridBath{};
    // Handed over by the dialogs container.
    const SetupsScript::BathSetup* _bathSetup = nullptr;

    void Construct(CodeBase::Infrastructure::IGameInfoService& gameInfoService, Analytics::IAnalytics& analytics);
    void Setup(const SetupsScript::BathSetup& bathSetup) { _bathSetup = &bathSetup; }

    int GetItemsCount() override { return static_cast<int>(_currentFilteredBathCards.size()); }
    int GetViewTypeNumber(int) override { return 0; }
    void SetupView(int position, int type, engine::GameObject& item) override;

    void CroupBathes();
    void InitBathInfo();
    void UpdateBathInfo(int64_t hp, int level);
    void UpdateItems();
    void Tutorial();
    bool IsTutorialInProcessing();
    void Hide() override;

    const DAO::RecordList<DAO::BathInCollectionData>& Shown() const { return _currentFilteredBathCards; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Transform* PreviewTransform() const;

    engine::GameObject* FirstElem = nullptr;
    DAO::RecordList<DAO::BathInCollectionData> _currentFilteredBathCards;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
};

} // namespace App::Dialogs::BathCollection
