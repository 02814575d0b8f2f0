#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/BoosterInfo.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"
#include "ui/lists/IListAdapter.h"
#include "ui/lists/RecycleListView.h"

namespace App::Boosters {

// The boosters chosen before a fight: one row (BoosterView) per stored booster kind. The fight
// button, bound by whoever opened the dialog, spends one of every chosen kind, reports them as
// "booster_use" and runs the opener's action; the chosen flags stay set for the battle's first
// pre-battle phase, which reads and clears them. Closing the dialog saves the stock and choices.
class BoostersDialog : public engine::DerivedInjectable<BoostersDialog, Library::Dialogs::Dialog>,
                       public Library::Lists::IListAdapter {
public:
    static constexpr const char* TEMPLATE = "BoostersDialog";
    static constexpr const char* USE_EVENT = "booster_use";
    static constexpr const char* USE_KEY = "booster_type_{0}"; // {0}: the record's position
    static constexpr const char* FIGHT_SOUND = "button_start_01";
    static constexpr float FIGHT_SOUND_VOLUME = 0.3f;
    static constexpr float PUNCH = 0.15f, PUNCH_DURATION = 0.2f;
    static constexpr float ROW_SCALE = 1.3f;

    // Editor fields.
    engine::Ref<engine::ScrollRect> _scrollRectCollection;
    engine::Ref<Library::Lists::RecycleListView> listViewBoosters;
    engine::Ref<engine::Button> fightButton;

    void Construct(App::Analytics::IAnalytics& analytics) { _analytics = &analytics; }

    // Binds the fight button to spend the chosen boosters, then run `fight`.
    void SetFightButton(std::function<void()> fight);
    void Hide() override;

    int GetItemsCount() override { return static_cast<int>(_currentBoosters.size()); }
    int GetViewTypeNumber(int) override { return 0; }
    void SetupView(int position, int type, engine::GameObject& item) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Fight(const std::function<void()>& fight);

    std::vector<std::shared_ptr<DAO::BoosterInfo>> _currentBoosters;
    App::Analytics::IAnalytics* _analytics = nullptr;
};

} // namespace App::Boosters
