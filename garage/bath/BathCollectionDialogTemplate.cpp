/*
 * Builds the bath collection dialog's widget tree from its JSON data and registers that builder
 * under the template's name. Build creates the dialog on the shared frame, places the named
 * widgets on its panel and stores pointers to them in the dialog's editor fields. The preview gets
 * its card here too, made from the card template.
 */
#include "garage/bath/BathCollectionDialogTemplate.h"

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "garage/CardListLayout.h"
#include "garage/GarageTemplates.h"
#include "garage/UiLayout.h"
#include "garage/bath/BathCollectionDialog.h"
#include "garage/bath/BathPreview.h"
#include "garage/card/Card.h"
#include "ui/dialogs/DialogFrame.h"

namespace App::Dialogs::BathCollection {
namespace {

using Garage::UiLayout;

void Build(engine::GameObject& root, const nlohmann::json& data) {
    auto& dialog = Library::Dialogs::DialogFrame::Build<BathCollectionDialog>(root, data);
    auto& panel = Library::Dialogs::DialogFrame::Panel(dialog);
    const UiLayout layout(data);
    UiLayout::ListLook list;
    // PlaceList below takes its look from `list`, so this read must come first.
    engine::ReadField(data, "list", list);
    dialog.spacingGridBath = Garage::ReadSpacing(data, "spacingGridBath");

    layout.Place("Title", panel);
    dialog.listViewBath = &layout.PlaceList("BathList", panel, list);
    dialog.scrollRectCollection = dialog.listViewBath->ScrollRect();
    dialog.bathCount = &UiLayout::Label(layout.Place("BathCount", panel));

    auto& previewArea = layout.Place("PreviewArea", panel);
    auto& model = layout.Place("PreviewModel", previewArea);
    auto* preview = model.AddComponent<BathPreview>();
    auto* card = engine::Templates::Get().Instantiate(Garage::CARD_TEMPLATE, &layout.Place("PreviewCard", previewArea));
    // BathPreview::CreateBathCard does nothing while this pointer is null, so without it the
    // preview would show no card.
    preview->card = card->GetComponent<Card>();
    dialog.bathPreview = preview;
    dialog.bathPreviewForTutor = &model;
    dialog.bathLevel = &UiLayout::Label(layout.Place("BathLevel", previewArea));
    dialog.bathHP = &UiLayout::Label(layout.Place("BathHP", previewArea));
    auto& effect = layout.Place("EquipEffect", previewArea);
    effect.SetActive(false);
    dialog.effect = &effect;
}

} // namespace

void RegisterBathCollectionDialogTemplate(engine::Templates& templates) {
    templates.RegisterOnce(BATH_COLLECTION_DIALOG_TEMPLATE, Build);
}

} // namespace App::Dialogs::BathCollection
