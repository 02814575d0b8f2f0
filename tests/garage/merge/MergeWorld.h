/*
 * Builds a small merge screen in code for the tests: a controller, two slots, a button, rows of
 * dots and a result view, wired by hand as a template would wire them. The constructor first binds
 * the services, then creates and links the components, then injects them and steps one frame.
 * Tests drive the screen through Drop, Press, Tap and RunFor, and read the outcome from the
 * world's data, the recorded analytics and the collected signals.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../GarageWorld.h"
#include "core/Signals.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"
#include "garage/MergeCostSetup.h"
#include "garage/card/Card.h"
#include "garage/merge/DotsAnim.h"
#include "garage/merge/Merge.h"
#include "garage/merge/MergePlace.h"
#include "garage/merge/MergeTotalView.h"
#include "services/analytics/IAnalytics.h"

// The merge controller's world for the merge tests.
namespace MergeTest {

using namespace GarageTest;
using App::Dialogs::Merge::DotsAnim;
using App::Dialogs::Merge::Merge;
using App::Dialogs::Merge::MergePlace;
using App::Dialogs::Merge::MergeTotalView;

// The events sent, each with its properties as "key=value" texts.
class RecordingAnalytics final : public App::Analytics::IAnalytics {
public:
    // The two battle events keep just the name; placement and bath are dropped, so a test cannot
    // check them here.
    void SendStartBattleEvent(const std::string& name, App::Analytics::AmplitudePlacementProperty,
                              const App::DAO::BathData&) override {
        events.push_back({name, {}});
    }
    void SendStartBossBattleEvent(const std::string& name, const App::DAO::BathData&) override {
        events.push_back({name, {}});
    }
    void SendEvent(const std::string& name, const App::Analytics::EventProperties& properties) override {
        std::map<std::string, std::string> texts;
        // The map sorts by key, so a comparison does not depend on the order in which the sender
        // listed its properties.
        for (const auto& [key, value] : properties) texts[key] = value.ToText();
        events.push_back({name, texts});
    }
    void SendEvent(const std::string& name) override { events.push_back({name, {}}); }

    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

// The merge controller with its two slots, its button, three rows of two dots and the result view,
// over the garage world; cards are put into the slots as a drop puts them.
struct MergeWorld {
    // The world has to stay the first member: counters and dialog are initialised from it, and
    // members are built in the order they are declared.
    World world;
    RecordingAnalytics analytics;
    CodeBase::Infrastructure::CounterUtility counters{world.data, world.bus};
    // An own, changeable copy of the loaded prices. Tests read expected costs from it and may
    // empty its table to get a level without a price.
    App::Dialogs::Merge::MergeCostSetup prices = engine::Settings::Load<App::Dialogs::Merge::MergeCostSetup>();
    engine::GameObject* dialog = world.Panel("Dialog");
    Merge* merge = nullptr;
    MergePlace* left = nullptr;
    MergePlace* right = nullptr;
    MergeTotalView* total = nullptr;
    std::vector<App::Achievements::TakeCardSignal> taken;

    explicit MergeWorld(const std::string& dataFolder = {}) : world(dataFolder) {
        // All bindings come before the Inject calls at the end, which need them to fill the
        // components.
        world.container.BindInstance<App::Analytics::IAnalytics>(analytics);
        world.container.BindInstance(counters);
        world.container.BindInstance(static_cast<const App::Dialogs::Merge::MergeCostSetup&>(prices));
        world.container.BindInstance(world.container);
        // The handler keeps a pointer to this object, so a MergeWorld must stay where it was
        // built; a copy or a move would leave signals going to the old one.
        world.bus.Subscribe<App::Achievements::TakeCardSignal>(
            [this](const App::Achievements::TakeCardSignal& signal) { taken.push_back(signal); });

        auto* controller = world.Panel("Merge", dialog);
        // The controller must exist before Place runs, since Place hangs the slot under it and
        // writes the slot into its fields.
        merge = controller->AddComponent<Merge>();
        left = Place("Left", -3);
        right = Place("Right", 3);
        auto* button = world.Panel("MergeButton", controller);
        merge->merge = button->AddComponent<engine::Button>();
        merge->mergeButtonImage = button->AddComponent<engine::Image>();
        merge->mergeButtonCanvasGroup = button->AddComponent<engine::CanvasGroup>();
        merge->activeImageButtonSprite = "on";
        merge->nonActiveImageButtonSprite = "off";
        merge->cost = world.Panel("Cost", button)->AddComponent<engine::Text>();
        // The button starts hidden, so a test that finds it shown knows the controller has put it
        // up.
        button->SetActive(false);
        merge->dotsLeft = Dots("DotsLeft", controller);
        merge->dotsRight = Dots("DotsRight", controller);
        merge->dotsMiddle = Dots("DotsMiddle", controller);
        total = world.Panel("Total", controller)->AddComponent<MergeTotalView>();
        total->_cardViewBasic = App::Garage::CARD_TEMPLATE;
        total->_merge = merge;
        merge->_mergeTotalView = total;
        // Injection waits until the fields are linked, and the first frame waits for injection, so
        // no component runs its first step half wired.
        world.container.Inject(*merge);
        world.container.Inject(*left);
        world.container.Inject(*right);
        world.container.Inject(*total);
        world.engine.Step();
    }

    MergePlace* Place(const std::string& name, float x) {
        auto* object = world.Panel(name, &merge->Owner());
        object->GetTransform().SetPosition({x, 0, 0});
        object->AddComponent<engine::Image>();
        auto* place = object->AddComponent<MergePlace>();
        place->_merge = merge;
        // The sign of x picks the controller's field: -3 fills leftPlace and 3 fills rightPlace.
        // Zero would count as right.
        merge->*(x < 0 ? &Merge::leftPlace : &Merge::rightPlace) = place;
        return place;
    }
    DotsAnim* Dots(const std::string& name, engine::GameObject* parent) {
        auto* dots = world.Panel(name, parent)->AddComponent<DotsAnim>();
        for (int i = 0; i < 2; ++i)
            dots->dots.push_back(world.Panel("Dot", &dots->Owner())->AddComponent<engine::Image>());
        return dots;
    }

    // A card dropped into the slot, as the list's drag hands it over.
    void Drop(MergePlace& place, const std::shared_ptr<ICardInfo>& card) {
        auto* widget = world.container.Instantiate<Card>(App::Garage::CARD_TEMPLATE, dialog);
        widget->Setup(card);
        place.Setup(*widget, card);
    }
    // Two equal cards of the collection, stored, dropped into the two slots, with `money` to pay.
    std::pair<std::shared_ptr<CardInfo>, std::shared_ptr<CardInfo>> SlotPair(WeaponType type, int level,
                                                                             int64_t money) {
        // The cards are stored and the money is set before the drops, so whatever a drop starts
        // already finds both. The returned pair is in slot order, left then right.
        auto a = world.AddCard(world.Collection(), type, level);
        auto b = world.AddCard(world.Collection(), type, level);
        world.Store();
        Money(money);
        Drop(*left, a);
        Drop(*right, b);
        return {a, b};
    }
    // Runs 64 frames for each second and cuts off the fraction: 0.2 gives 12 frames, 0.5 gives 32,
    // and less than 1/64 gives none.
    void RunFor(float seconds) {
        for (int frames = static_cast<int>(seconds * 64); frames > 0; --frames) world.engine.Step();
    }
    // Goes through the button as a player would, so a disabled button can stop it. The 32 frames
    // after the click let the merge finish.
    void Press() {
        engine::PointerEventData click;
        merge->merge->OnPointerClick(click);
        RunFor(0.5f);
    }
    // Sets the time of the click by hand and runs no frame, so the gap between taps is independent
    // of the engine's clock.
    void Tap(MergePlace& place, float at) {
        engine::PointerEventData click;
        click.clickTime = at;
        place.OnPointerClick(click);
    }
    void Money(int64_t amount) {
        world.data.GetVorrelData()->DefaultMoney = amount;
        world.data.UpdateVorrelData();
    }
    int64_t Money() { return world.data.GetVorrelData()->DefaultMoney; }
    // False for a hidden button and for a shown one that cannot be pressed. A test that must tell
    // the two apart has to read Interactable itself.
    bool ButtonShown() { return merge->merge->Owner().ActiveSelf() && merge->merge->Interactable(); }
};

} // namespace MergeTest
