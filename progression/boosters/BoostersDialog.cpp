/*
 * Lists the stored boosters and spends the chosen ones when the fight begins. Start takes a
 * snapshot of the records and becomes the list's adapter, and SetupView then hands each row the
 * kind at its position. Rows mark their choices on the same shared records, which is how Fight
 * learns what to spend.
 */
#include "progression/boosters/BoostersDialog.h"

#include <string>
#include <utility>

#include "core/DataCollections.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "progression/boosters/BoosterView.h"

namespace App::Boosters {

using Library::Audio::SoundPlayer;

void BoostersDialog::Start() {
    Dialog::Start();
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    if (auto* scroll = _scrollRectCollection.Get()) scroll->SetVerticalNormalizedPosition(1);
    // The snapshot is filled before SetAdapter, because GetItemsCount and SetupView answer from
    // it.
    _currentBoosters.clear();
    if (auto boosters = _dataService->GetBoosterCollectionData())
        for (auto& booster : boosters->BoosterCollection) _currentBoosters.push_back(booster);
    if (auto* list = listViewBoosters.Get()) list->SetAdapter(this);
    engine::TweenPunchScale(Owner().GetTransform(), {PUNCH, PUNCH, PUNCH}, PUNCH_DURATION, 1, 0);
    _signalBus->Subscribe<Signals::UpdateItemsInListSignal>(*this, [this] {
        if (auto* list = listViewBoosters.Get()) list->OnItemsChanged();
    });
}

void BoostersDialog::OnDisable() { _signalBus->Unsubscribe<Signals::UpdateItemsInListSignal>(*this); }

void BoostersDialog::Hide() {
    _dataService->UpdateBoosterCollectionData();
    Dialog::Hide();
}

// The position indexes the snapshot taken in Start; at() throws if it is out of range.
void BoostersDialog::SetupView(int position, int, engine::GameObject& item) {
    if (auto* row = item.GetComponent<BoosterView>()) row->Setup(_currentBoosters.at(position)->BoosterType);
    item.GetTransform().SetLocalScale({ROW_SCALE, ROW_SCALE, 0});
    if (auto* group = item.GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

// Listeners add up, so bind once per dialog: a second binding would make one tap run Fight twice.
void BoostersDialog::SetFightButton(std::function<void()> fight) {
    if (auto* button = fightButton.Get())
        button->OnClick().AddListener([this, fight = std::move(fight)] { Fight(fight); });
}

void BoostersDialog::Fight(const std::function<void()>& fight) {
    _soundPlayer->PlaySound(FIGHT_SOUND, SoundPlayer::MasterMixerGroup::SFX, FIGHT_SOUND_VOLUME);
    App::Analytics::EventProperties used;
    auto boosters = _dataService->GetBoosterCollectionData();
    if (boosters) {
        int position = 0;
        for (auto& booster : boosters->BoosterCollection) {
            if (booster->isChosen) {
                std::string key = USE_KEY;
                // Swaps the three characters of the placeholder for the position, so 2 gives
                // "booster_type_2". USE_KEY must contain "{0}", or replace throws.
                key.replace(key.find("{0}"), 3, std::to_string(position));
                used.Add(std::move(key), booster->BoosterType);
                booster->BoosterAmount -= 1;
            }
            // Counts unchosen records too: with the first and third chosen, the keys end in 0 and
            // 2.
            ++position;
        }
    }
    if (used.Size() > 0) _analytics->SendEvent(USE_EVENT, used);
    // Saved before the opener's action runs, so the spent stock is already handed to the data
    // service when the fight starts.
    _dataService->UpdateBoosterCollectionData();
    if (fight) fight();
}

} // namespace App::Boosters
