#pragma once
#include <string>

#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "garage/merge/FilterUniqItems.h"

namespace engine {
class Image;
}

namespace App::Dialogs::Merge {

// The mark on the garage's merge button: lit while two stored cards could be merged (two baths of
// the collection, or two weapon cards of the collection and the deck, of one kind and level, any
// level), checked again on every MergeAvailableSignal.
class MergeButtonNotification : public engine::Component, public engine::Injectable<MergeButtonNotification> {
public:
    // Editor fields.
    std::string canMergeSprite, noMergeSprite;
    engine::Image* mergeButtonIcon = nullptr;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus);

    void SetNotification();
    bool CheckMerge();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    bool _subscribed = false;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    FilterUniqItems _filterUniqItems;
};

} // namespace App::Dialogs::Merge
