#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/container/DiContainer.h"
#include "engine/container/Injectable.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogController.h"

namespace Library::Dialogs {

// The scene's one way to open dialogs: exactly one per scene, placed in the scene and bound by the
// scene's installer for that scene's life. Each show operation makes a fresh copy of its template
// through the scene's dependency container (so the copy is injected before it is shown), hands it
// what it needs, shows it under the parent rectangle (the main canvas) at the rectangle's size and
// lists it with the container's one DialogController, which counts the open dialogs.
//
// The operations that hand out a dialog, or hand it settings, take the dialog's own class:
//     auto* chests = dialogs.ShowChestDialog<App::Chests::ChestsDialog>();
// With the default (Dialog) the template is shown as it is; a template whose root carries no dialog
// of the class asked for is destroyed and std::invalid_argument names both. Before showing, the
// container hands the dialog the settings record it needs when its class has the member, resolved
// from the scene's container by the member's type: `SetupWeaponSetup(const WeaponSetup&)` (weapon
// collection), `_bathSetup` (bath collection), `_setup` (stored-chests dialog), `_chestSetup`
// (take-cards dialog), each a pointer to the const record.
class DialogsContainer : public engine::Component, public engine::Injectable<DialogsContainer> {
public:
    static constexpr const char* TEMPLATE = "DialogsContainer";
    static constexpr const char* MAIN_CANVAS_TAG = "mainCanvas";
    static constexpr float WIDE_SCREEN_RATIO = 2;    // wider than this (width / height) ...
    static constexpr float WIDE_SCREEN_SCALE = 0.8f; // ... shows the widest dialogs at this scale

    // Editor fields: the rectangle dialogs are shown under (empty: the object tagged "mainCanvas"),
    // and the dialogs' template names.
    engine::Ref<engine::RectTransform> ParentRectTransform;
    std::string SettingsDialog, ChestsContainerDialog, MergeDialog, _chestsDialog, _passiveDialog, _battleDialog,
        _bossBattleEndDialog, weaponCollectionDialog, bathCollectionDialog, saveProgressDialog, loadProgressDialog,
        takeCardsDialog, battlePassDialog, achievementDialog, boostersDialog, buyBoosterDialog, purchasedDialog;

    void Construct(engine::DiContainer& container) { _container = &container; }

    // The screen's width divided by its height is above WIDE_SCREEN_RATIO.
    static bool IsWideScreen();

    bool HasActiveDialog() { return Controller().HasActiveDialog(); }
    // Closes the dialog opened last and returns true; false, doing nothing, when none is open.
    bool OnBackKey();
    void AddCountChangeListener(CountChangeHandler handler) { Controller().OnCountChanged.Add(std::move(handler)); }
    void RemoveCountChangeListener(const CountChangeHandler& handler) { Controller().OnCountChanged.Remove(handler); }

    void ShowSettingsDialog() { Open<Dialog>(SettingsDialog); }
    void ShowMergeDialog() { Open<Dialog>(MergeDialog); }
    void ShowPassiveDialog() { Open<Dialog>(_passiveDialog); }
    void ShowExitBattleDialog() { Open<Dialog>(_battleDialog); }
    template <class T = Dialog>
    void ShowWeaponCollectionDialog() {
        Open<T>(weaponCollectionDialog);
    }
    template <class T = Dialog>
    void ShowBathCollectionDialog() {
        Open<T>(bathCollectionDialog);
    }
    // The stored-chests dialog's scene object.
    template <class T = Dialog>
    engine::GameObject* ShowChestsContainerDialog() {
        return &Open<T>(ChestsContainerDialog)->Owner();
    }
    // Shown, then deactivated: the caller's set-up activates it.
    template <class T = Dialog>
    T* ShowChestDialog();
    template <class T = Dialog>
    T* ShowBossBattleEndDialog() {
        return Open<T>(_bossBattleEndDialog);
    }
    template <class T = Dialog>
    T* ShowSaveProgressPopup() {
        return Open<T>(saveProgressDialog);
    }
    template <class T = Dialog>
    T* ShowLoadProgressPopup() {
        return Open<T>(loadProgressDialog);
    }
    template <class T = Dialog>
    T* ShowTakeCardsDialog() {
        return Open<T>(takeCardsDialog);
    }
    // Shown with a size delta of (0, 0).
    template <class T = Dialog>
    T* ShowBattlePassDialog();
    // Scaled down on wide screens.
    template <class T = Dialog>
    T* ShowAchievementsDialog() {
        return ScaleForWideScreen(Open<T>(achievementDialog));
    }
    template <class T = Dialog>
    T* ShowBoostersDialog() {
        return ScaleForWideScreen(Open<T>(boostersDialog));
    }
    template <class T = Dialog>
    T* ShowBuyBoosterDialog() {
        return Open<T>(buyBoosterDialog);
    }
    template <class T = Dialog>
    T* ShowPurchasingNotification() {
        return Open<T>(purchasedDialog);
    }

protected:
    // Resolves the parent rectangle and makes the controller, unless a count listener already did.
    void Awake() override { Controller(); }

private:
    DialogController& Controller();
    engine::DiContainer& Container() const;
    template <class T>
    T* Open(const std::string& templateName);
    // The common show step: shown through the controller, at the parent's size delta.
    void ShowThroughController(Dialog& dialog);
    template <class T>
    void HandSettings(T& dialog);
    template <class Member>
    void HandRecord(Member& member) {
        member = &Container().Resolve<std::remove_pointer_t<Member>>();
    }
    template <class T>
    T* ScaleForWideScreen(T* dialog) const;

    std::shared_ptr<DialogController> _dialogController;
    engine::DiContainer* _container = nullptr;
};

namespace detail {
template <class>
struct SoleArgument;
template <class C, class R, class A>
struct SoleArgument<R (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};
} // namespace detail

// ---- templates ----

template <class T>
T* DialogsContainer::Open(const std::string& templateName) {
    static_assert(std::is_base_of_v<Dialog, T>, "dialogs derive from Dialog");
    engine::GameObject* copy = Container().Instantiate(templateName);
    auto* dialog = copy->GetComponent<T>();
    if (!dialog) {
        engine::GameObject::Destroy(copy);
        throw std::invalid_argument("Dialog template '" + templateName + "' carries no '" + engine::TypeName<T>() +
                                    "' on its root");
    }
    HandSettings(*dialog);
    ShowThroughController(*dialog);
    return dialog;
}

template <class T>
void DialogsContainer::HandSettings(T& dialog) {
    if constexpr (requires { &T::SetupWeaponSetup; })
        dialog.SetupWeaponSetup(
            Container().Resolve<const typename detail::SoleArgument<decltype(&T::SetupWeaponSetup)>::type>());
    if constexpr (requires { dialog._bathSetup = nullptr; }) HandRecord(dialog._bathSetup);
    if constexpr (requires { dialog._setup = nullptr; }) HandRecord(dialog._setup);
    if constexpr (requires { dialog._chestSetup = nullptr; }) HandRecord(dialog._chestSetup);
}

template <class T>
T* DialogsContainer::ShowChestDialog() {
    T* dialog = Open<T>(_chestsDialog);
    dialog->Owner().SetActive(false);
    return dialog;
}

template <class T>
T* DialogsContainer::ShowBattlePassDialog() {
    T* dialog = Open<T>(battlePassDialog);
    if (auto* rect = dialog->template GetComponent<engine::RectTransform>()) rect->SetSizeDelta({0, 0});
    return dialog;
}

template <class T>
T* DialogsContainer::ScaleForWideScreen(T* dialog) const {
    if (IsWideScreen()) dialog->GetTransform().SetLocalScale({WIDE_SCREEN_SCALE, WIDE_SCREEN_SCALE, 0});
    return dialog;
}

} // namespace Library::Dialogs
