/*
 * Builds the object trees of the chest dialogs, the chest models and the main scene's chest area
 * in code. RegisterChestTemplates stores a builder under each template name; a builder later gets
 * a root object and JSON data, adds children and components, and puts pointers to them into the
 * fields the dialogs and controllers work with. The dialogs' inner places are constants here,
 * while the chest area's places are read from JSON into SlotsLayout. Object names, sprite names
 * and template names are partly made from the ChestType names, so renaming a kind changes them
 * too.
 */
#include "progression/chests/ChestTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ChestSetup.h"
#include "core/ChestTypes.h"
#include "engine/Enum.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "garage/entrance/LogoScreen.h"
#include "progression/chests/ChestActivation.h"
#include "progression/chests/ChestAnimation.h"
#include "progression/chests/ChestCollection.h"
#include "progression/chests/ChestHandler.h"
#include "progression/chests/ChestLocationController.h"
#include "progression/chests/ChestSlotsController.h"
#include "progression/chests/ChestsContainerDialog.h"
#include "progression/chests/ChestsDialog.h"
#include "progression/chests/DailyChestController.h"
#include "progression/chests/MovementPath.h"
#include "progression/chests/TakeCardsDialog.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/text/TextAdapter.h"
#include "ui/timers/CountdownTimer.h"
#include "ui/utils/UiParts.h"

namespace App::Chests {
namespace {

using Library::Dialogs::DialogFrame;
using Library::Utils::PlaceLabel;
using Library::Utils::PlaceRect;

// The kinds that can stand in a slot, and also the order of the rows in the container dialog.
// DAILY is left out because BuildChestSlots makes that chest separately, outside the slots.
constexpr ChestType SLOTTED[] = {ChestType::MINI, ChestType::MEDIUM, ChestType::MEGA, ChestType::GIGA};
// The least number of finish places the take-cards dialog gets, however small the chests in the
// setup are.
constexpr int STARTER_PACK_CARDS = 10;
constexpr int TEXT_SIZE = 28;
constexpr engine::Color LIGHT_COLOUR{1, 0.85f, 0.4f, 0.45f};
// Ties three things together: the length Validate demands of the JSON list, the loop in
// BuildChestSlots, and the numbers 1 to 4 that loop casts to ChestSlot.
constexpr size_t SLOT_COUNT = 4;
// The chests dialog's rows, one a kind, top down inside its 560-high panel and below the close button.
constexpr float FIRST_ROW_Y = 130;
// Rows are 110 high, so a pitch of 115 leaves 5 between them. The four rows get y = 130, 15, -100
// and -215.
constexpr float ROW_PITCH = 115;
constexpr engine::Vector2 ROW_SIZE{560, 110};

// The chest area's editor data: world units from the middle of the garage camera's working view.
struct SlotsLayout {
    // Index 0 holds the place of slot 1.
    std::vector<engine::Vector2> slots;
    engine::Vector2 daily;
    // Plays no part in placing the chest here; it is handed on to DailyChestController.
    float dailyAvailableY = 0;
    engine::Vector2 label; // from the chest
    float labelFontSize = 0;
    std::string openText;

    // Pairs each JSON key with its member; a new member needs an entry here to be read from the
    // data.
    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("slots", &SlotsLayout::slots), engine::Field("daily", &SlotsLayout::daily),
            engine::Field("dailyAvailableY", &SlotsLayout::dailyAvailableY),
            engine::Field("label", &SlotsLayout::label), engine::Field("labelFontSize", &SlotsLayout::labelFontSize),
            engine::Field("openText", &SlotsLayout::openText));
    }
    void Validate() const {
        // BuildChestSlots reads slots[0] to slots[3] with no bounds check of its own, so a list of
        // another length has to end in this error.
        if (slots.size() != SLOT_COUNT) throw engine::DataError("", "slots", "expected the places of the four slots");
        if (labelFontSize <= 0) throw engine::DataError("", "labelFontSize", "expected a size above 0");
    }
};

engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                    const std::string& text = "") {
    auto* label = PlaceLabel(name, parent, position, {260, 70});
    label->SetFontSize(TEXT_SIZE);
    label->SetText(text);
    return *label;
}

// The caption is a child object of the button, which lets BuildChestsDialog find the price text by
// searching below the button.
engine::Button& ButtonWithLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                                const std::string& text) {
    auto& button = DialogFrame::MakeButton(name, parent, position, {220, 90});
    Label("Label", button.Owner(), {0, 0}, text);
    return button;
}

// Puts the countdown on the label's own object, after the text and its adapter, so both are
// already there when the timer is added.
Library::Timers::CountdownTimer& Timer(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
    auto& label = Label(name, parent, position);
    label.Owner().AddComponent<Library::Text::TextAdapter>();
    return *label.Owner().AddComponent<Library::Timers::CountdownTimer>();
}

// Makes a row for each slotted kind, whether or not chests of it are stored; the dialog's Start
// hides the rows it does not need. The places are fixed here, so a hidden row leaves its gap and
// the rows below do not move up.
void BuildContainerDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<ChestsContainerDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    dialog._canvasGroup = root.AddComponent<engine::CanvasGroup>();
    // Level with the first row, which is MINI as long as SLOTTED begins with it; the tutorial
    // presses that row's button.
    dialog.targetForTutor = &PlaceRect("TutorTarget", panel, {120, FIRST_ROW_Y}, {10, 10});
    float y = FIRST_ROW_Y;
    for (ChestType type : SLOTTED) {
        const std::string kind = engine::EnumName(type);
        auto& row = PlaceRect("Row_" + kind, panel, {0, y}, ROW_SIZE);
        ChestInformationView view;
        view.type = type;
        view.chestParent = &row;
        view.chestView = row.AddComponent<engine::CanvasGroup>();
        view.chestAmountText = &Label("Amount", row, {-200, 0});
        // The text given here is just the word. SetChestTextTrophiesCount later puts the number in
        // front, so a count of 12 reads "12 cards".
        view.trophiesInfoText = &Label("Trophies", row, {-40, 0}, "cards");
        // Both icons share one place; UpdateChestCounterIcon keeps one of them active, depending
        // on the count.
        view.activeIcon = PlaceRect("ActiveIcon", row, {-250, 25}, {40, 40}).AddComponent<engine::Image>();
        view.notActiveIcon = PlaceRect("NotActiveIcon", row, {-250, 25}, {40, 40}).AddComponent<engine::Image>();
        view.openButton = &ButtonWithLabel("OpenButton_" + kind, row, {170, 0}, "open");
        // The view is copied into the list, so its fields must be filled before this line.
        dialog.chests.push_back(view);
        y -= ROW_PITCH;
    }
}

void BuildChestsDialog(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = DialogFrame::Build<ChestsDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    dialog.openView = &PlaceRect("OpenView", panel, {0, 0}, {600, 800});
    auto& view = *dialog.openView;
    dialog._chestName = &Label("ChestName", view, {0, 330});
    dialog._trophyCount = &Label("TrophyCount", view, {0, 260});
    dialog._chestObjectParent = &PlaceRect("ChestModel", view, {0, 100}, {200, 200});
    dialog._openTimer = &Label("OpenTimerCaption", view, {0, -40}, "opens in");
    dialog._timer = &Timer("Timer", view, {0, -100});
    dialog.wait = &ButtonWithLabel("WaitButton", view, {-150, -300}, "video");
    dialog.forPremMoney = &ButtonWithLabel("PremiumButton", view, {150, -300}, "");
    // Has to come after the premium button is made: the text found is the empty caption that
    // ButtonWithLabel has just put under it.
    dialog._chestCost = dialog.forPremMoney->Owner().GetComponentInChildren<engine::Text>(true);
    dialog.open = &ButtonWithLabel("OpenButton", view, {0, -300}, "open");
    // At x 0 and 220 wide, this button would overlap the other two at -150 and 150, so it starts
    // hidden.
    dialog.open->Owner().SetActive(false);
}

// finishPlaces is fixed when the templates are registered and sets how many card targets the
// dialog has; it is not worked out again when the dialog opens.
void BuildTakeCardsDialog(engine::GameObject& root, const nlohmann::json& data, int finishPlaces) {
    auto& dialog = DialogFrame::Build<TakeCardsDialog>(root, data);
    auto& panel = DialogFrame::Panel(dialog);
    dialog._nameChestText = &Label("ChestName", panel, {0, 300});
    dialog._trophyCountText = &Label("TrophyCount", panel, {0, 255});
    dialog.parentForOpenChest = &PlaceRect("ChestModel", panel, {0, -250}, {200, 200});
    dialog._startCardPoint = &PlaceRect("StartCardPoint", panel, {0, -250}, {10, 10});
    auto& path = PlaceRect("Path", panel, {0, 0}, {10, 10});
    dialog._path = path.AddComponent<MovementPath>();
    dialog._path->PathElements = {&PlaceRect("Point0", path, {0, -200}, {1, 1}),
                                  &PlaceRect("Point1", path, {0, 0}, {1, 1})};
    auto& places = PlaceRect("FinishPlaces", panel, {0, 0}, {600, 600});
    constexpr int PER_LINE = 5;
    for (int i = 0; i < finishPlaces; ++i)
        dialog._finishPositions.push_back(
            &PlaceRect("Place" + std::to_string(i), places,
                       {-240.0f + 120.0f * (i % PER_LINE), 200.0f - 160.0f * (i / PER_LINE)}, {1, 1}));
    dialog.skipButton = &ButtonWithLabel("SkipButton", panel, {0, -300}, "skip");
    dialog.skipButton->Owner().AddComponent<engine::CanvasGroup>();
    // Stands exactly where the skip button does, so it starts both transparent and inactive.
    // Showing it takes both steps: raising the alpha and activating the object.
    dialog.take = &ButtonWithLabel("TakeButton", panel, {0, -300}, "take");
    dialog.take->Owner().AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    dialog.take->Owner().SetActive(false);
}

// The chest shown in the dialogs: its glow, then its body in the look named after the template.
void BuildChestModel(engine::GameObject& root, const std::string& look) {
    auto* animation = root.AddComponent<ChestAnimation>();
    animation->_boxCap = engine::GameObject::Create("Cap", &root);
    animation->_light = &PlaceRect("Light", root, {0, 0}, {180, 180});
    animation->_light->AddComponent<engine::Image>()->SetColor(LIGHT_COLOUR);
    auto* body = PlaceRect("Body", root, {0, 0}, {150, 100}).AddComponent<engine::Image>();
    body->SetSprite(look);
    // Keeps the picture from taking clicks meant for what lies behind it.
    body->SetRaycastTarget(false);
}

// A label in the world under the chest, where the countdown and the open label show.
engine::RichTextWorld& WorldLabel(const std::string& name, engine::GameObject& chest, const SlotsLayout& layout) {
    auto* object = engine::GameObject::Create(name, &chest);
    object->GetTransform().SetLocalPosition({layout.label.x, layout.label.y, 0});
    auto* label = object->AddComponent<engine::RichTextWorld>();
    label->SetFontSize(layout.labelFontSize);
    return *label;
}

// Builds one chest with its two labels and leaves the chest itself active; the caller decides
// whether it starts hidden. The kind's name gives both the object and the sprite: MINI becomes
// "Chest_MINI" and "Chests/MINI".
ChestHandler& Chest(ChestType type, engine::GameObject& parent, const SlotsLayout& layout) {
    auto* object = engine::GameObject::Create("Chest_" + engine::EnumName(type), &parent);
    object->AddComponent<engine::SpriteRenderer>()->sprite = "Chests/" + engine::EnumName(type);
    object->AddComponent<engine::BoxCollider2D>();
    auto* chest = object->AddComponent<ChestHandler>();
    chest->_type = type;
    auto& open = WorldLabel("OpenLabel", *object, layout);
    open.SetText(layout.openText);
    chest->open = &open.Owner();
    // The open label and the countdown get the same offset from the chest, so this one starts
    // hidden to keep them from overlapping.
    chest->open->SetActive(false);
    auto& timer = WorldLabel("Timer", *object, layout);
    timer.Owner().AddComponent<Library::Text::TextAdapter>();
    chest->timer = timer.Owner().AddComponent<Library::Timers::CountdownTimer>();
    return *chest;
}

// The area stands where the garage camera works, so that the slots' places are the view's own.
void BuildChestSlots(engine::GameObject& root, const nlohmann::json& data) {
    const auto layout = engine::ReadValue<SlotsLayout>(data);
    root.GetTransform().SetPosition({Scenes::LogoScreen::GARAGE_CAMERA_X, 0, 0});
    root.AddComponent<ChestCollection>();
    auto* slots = root.AddComponent<ChestSlotsController>();
    // Slot numbers start at 1 because they are cast straight to ChestSlot, while the list of
    // places starts at 0: slot 3 stands at layout.slots[2].
    for (int slot = 1; slot <= static_cast<int>(SLOT_COUNT); ++slot) {
        auto* object = engine::GameObject::Create("Slot_" + std::to_string(slot), &root);
        const engine::Vector2 place = layout.slots[slot - 1];
        object->GetTransform().SetLocalPosition({place.x, place.y, 0});
        auto* location = object->AddComponent<ChestLocationController>();
        location->_chestSlot = static_cast<ChestSlot>(slot);
        // Must be a child of the slot's object: ChestSlotsController searches upwards from the
        // placeholder to find the ChestLocationController and run its Init.
        auto* placeholder = engine::GameObject::Create("Placeholder", object);
        placeholder->AddComponent<engine::BoxCollider2D>();
        auto* activation = placeholder->AddComponent<ChestActivation>();
        activation->_renderer = placeholder->AddComponent<engine::SpriteRenderer>();
        activation->_renderer->sprite = "Chests/Placeholder";
        location->_chestActivator = activation;
        // The order of this list decides which empty slot counts as the first, so placeholders are
        // added in slot order.
        slots->chestSlots.emplace_back(activation);
        for (ChestType type : SLOTTED) {
            auto& chest = Chest(type, *object, layout);
            // InitChests switches the stored kind on but does not switch the other kinds off, so a
            // full slot shows a single chest only because they all start hidden here.
            chest.Owner().SetActive(false);
            location->_chests.emplace_back(&chest);
        }
    }
    // Hangs on the area's root and is in no slot's _chests, so the slot controllers neither show
    // nor hide it.
    auto& daily = Chest(ChestType::DAILY, root, layout);
    daily.GetTransform().SetLocalPosition({layout.daily.x, layout.daily.y, 0});
    daily.Owner().AddComponent<DailyChestController>()->_availablePosY = layout.dailyAvailableY;
}

} // namespace

void RegisterChestTemplates(engine::Templates& templates, const ChestSetup& chestSetup) {
    int finishPlaces = STARTER_PACK_CARDS;
    // The largest trophyCount wins if it is above the starter pack's 10: chests of 8 and 24 cards
    // give 24 places, chests of 4 and 8 give 10.
    for (const auto& view : chestSetup.ChestContainer)
        finishPlaces = std::max(finishPlaces, view.ChestCharacteristic.trophyCount);
    templates.Register("ChestsContainerDialog", BuildContainerDialog);
    templates.Register("ChestsDialog", BuildChestsDialog);
    templates.Register("TakeCardsDialog", [finishPlaces](engine::GameObject& root, const nlohmann::json& data) {
        BuildTakeCardsDialog(root, data, finishPlaces);
    });
    // Rows may share a ChestObject or have none, so empty names are skipped and a name already
    // registered keeps its first builder. The name is copied into the lambda because the builder
    // runs later and must not depend on chestSetup still being there.
    for (const auto& view : chestSetup.ChestContainer)
        if (!view.ChestObject.empty() && !templates.IsRegistered(view.ChestObject))
            templates.Register(view.ChestObject,
                               [look = view.ChestObject](engine::GameObject& root, const nlohmann::json&) {
                                   BuildChestModel(root, look);
                               });
    templates.Register(CHEST_SLOTS_TEMPLATE, BuildChestSlots);
}

} // namespace App::Chests
