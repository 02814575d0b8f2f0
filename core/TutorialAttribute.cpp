/*
 * Holds the tutorial script as data: one row per step, each naming the step that follows it.
 * Following NextStep from a starting row walks one scenario until it reaches NONE. Four separate
 * chains live in the table: the main one from TUTORIAL_BATTLE to MAIN_TUTORIAL_END, the chest one
 * from TAKE_CHEST_HELP, the merge one from MERGE and the boss one from BOSS_OPEN. No row links one
 * chain to another, so whatever starts a scenario has to choose its first step itself. The rows
 * are built once, on the first call of AttributeTable, and are then shared by all callers as
 * read-only data.
 */
#include "core/TutorialAttribute.h"

#include <utility>
#include <vector>

namespace App::Tutorial {

// The strings are taken by value and moved into the members, so a temporary argument is not copied
// again here. Nothing is validated: a delay can be given with its flag off, or an event name
// without its counterpart. Several neighbouring parameters share a type (isBattle and isMirror,
// the two event names, the three flags before delay), so swapping two of them still compiles and
// changes the step without any error. Check new rows against the column list above the table,
// which follows this parameter order.
TutorialAttribute::TutorialAttribute(TutorialStepType nextStep, ::App::Tutorial::PointerType pointerType,
                                     bool needVorrDialog, std::string defaultText, bool isBattle, bool isMirror,
                                     std::string amplitudeStartEvent, std::string amplitudeCompleteEvent,
                                     bool isMaskNeed, bool isCloseAfterFirstClick, bool isNeedDelay, float delay,
                                     bool needDelayAfterClick)
    : _nextStep(nextStep), _pointerType(pointerType), _needVorrDialog(needVorrDialog),
      _defaultText(std::move(defaultText)), _isBattle(isBattle), _isMirror(isMirror),
      _amplitudeStartEvent(std::move(amplitudeStartEvent)), _amplitudeCompleteEvent(std::move(amplitudeCompleteEvent)),
      _isMaskNeed(isMaskNeed), _isCloseAfterFirstClick(isCloseAfterFirstClick), _isNeedDelay(isNeedDelay),
      _delay(delay), _needDelayAfterClick(needDelayAfterClick) {}

namespace {

using S = TutorialStepType;
using P = ::App::Tutorial::PointerType;

} // namespace

// next step, pointer, speech, default text, battle, mirror, shown event, completed event, mask,
// close after first click, arrow delay flag, arrow delay, delayed tap.
std::span<const Library::Utils::AttributeRow<TutorialStepType, TutorialAttribute>> AttributeTable(TutorialStepType*,
                                                                                                  TutorialAttribute*) {
    // To insert a step, add its row and redirect the NextStep of the row before it; row order does
    // not set the playing order. Speech and pointing are often split over two rows: SHOOT_HIM
    // speaks, then SHOOT_POINTER shows the hand. An event pair can span rows too:
    // tutor_weapon_auto_start belongs to AUTO_BUILD_HELP and tutor_weapon_auto_complete to the
    // following AUTO_BUILD_POINTER_HELP. The battle flag is set from TUTORIAL_BATTLE to
    // BATTLE_TUTORIAL_END and off from AFTER_WIN onwards. Only READY_BUTTON_HELP has an arrow
    // delay (2.0), and only TAKE_CHEST_HELP a delayed tap.
    static const std::vector<Library::Utils::AttributeRow<TutorialStepType, TutorialAttribute>> table{
        {S::NONE, {S::NONE, P::NONE, false, "", false, false, "", "", false, true, false, 0.0f, false}},
        {S::TUTORIAL_BATTLE, {S::SHOOT_HIM, P::NONE, false, "", true, false, "", "", false, true, false, 0.0f, false}},
        {S::SHOOT_HIM, {S::SHOOT_POINTER, P::NONE, true, "Стреляй в него!", true, false, "tutor_game_dialog-1_start", "tutor_game_dialog-1_complete", false, true, false, 0.0f, false}},
        {S::SHOOT_POINTER, {S::MANA_HELP, P::HAND, false, "", true, false, "tutor_game_weapon-1_start", "tutor_game_weapon-1_complete", false, true, false, 0.0f, false}},
        {S::MANA_HELP, {S::READY_BUTTON_HELP, P::MASK, true, "Нужна энергия, чтобы использовать оружие. Каждый новый раунд энергия восстанавливается.", true, false, "tutor_game_mana_start", "tutor_game_mana_complete", true, true, false, 0.0f, false}},
        {S::READY_BUTTON_HELP, {S::BOMB_HELP, P::ARROW, false, "", true, false, "tutor_game_round-1_start", "tutor_game_round-1_complete", true, true, true, 2.0f, false}},
        {S::BOMB_HELP, {S::BOMB_HELP_POINTER, P::MASK, true, "Новая карта! Конечно! Их всегда 4 к новому раунду. Используй её!", true, false, "tutor_game_dialog-2_start", "tutor_game_dialog-2_complete", true, true, false, 0.0f, false}},
        {S::BOMB_HELP_POINTER, {S::BRUSH_HELP, P::HAND, false, "", true, false, "tutor_game_weapon-2_start", "tutor_game_weapon-2_complete", false, true, false, 0.0f, false}},
        {S::BRUSH_HELP, {S::BRUSH_HELP_POINTER, P::NONE, true, "У нас осталась энергия. Давай ударим ближним боем.", true, false, "tutor_game_dialog-3_start", "tutor_game_dialog-3_complete", false, true, false, 0.0f, false}},
        {S::BRUSH_HELP_POINTER, {S::READY_BUTTON_HELP_2, P::HAND, false, "", true, false, "tutor_game_weapon-3_start", "tutor_game_weapon-3_complete", false, true, false, 0.0f, false}},
        {S::READY_BUTTON_HELP_2, {S::UMBRELLA_HELPER, P::ARROW, false, "", true, false, "tutor_game_round-2_start", "tutor_game_round-2_complete", true, true, false, 0.0f, false}},
        {S::UMBRELLA_HELPER, {S::UMBRELLA_HELP_POINTER, P::MASK, true, "Тебе выпала карта брони, используй ее", true, false, "tutor_game_dialog-4_start", "tutor_game_dialog-4_complete", false, true, false, 0.0f, false}},
        {S::UMBRELLA_HELP_POINTER, {S::HEALING_HELPER, P::HAND, false, "", true, false, "tutor_game_weapon-4_start", "tutor_game_weapon-4_complete", false, true, false, 0.0f, false}},
        {S::HEALING_HELPER, {S::HEALING_HELP_POINTER, P::MASK, true, "Остатки энергии стоит потратить на лечение. Используй карту", true, false, "tutor_game_dialog-5_start", "tutor_game_dialog-5_complete", false, true, false, 0.0f, false}},
        {S::HEALING_HELP_POINTER, {S::READY_BUTTON_HELP_3, P::HAND, false, "", true, false, "tutor_game_weapon-5_start", "tutor_game_weapon-5_complete", false, true, false, 0.0f, false}},
        {S::READY_BUTTON_HELP_3, {S::MINA_HELPER, P::ARROW, false, "", true, false, "tutor_game_round-3_start", "tutor_game_round-3_complete", true, true, false, 0.0f, false}},
        {S::MINA_HELPER, {S::MINA_HELP_POINTER, P::MASK, true, "Против ближнего боя хорошо работает мина. Попробуй.", true, false, "tutor_game_dialog-6_start", "tutor_game_dialog-6_complete", false, true, false, 0.0f, false}},
        {S::MINA_HELP_POINTER, {S::READY_BUTTON_HELP_4, P::HAND, false, "", true, false, "tutor_game_weapon-6_start", "tutor_game_weapon-6_complete", false, true, false, 0.0f, false}},
        {S::READY_BUTTON_HELP_4, {S::FINISH_HIM, P::ARROW, false, "", true, false, "tutor_game_round-4_start", "tutor_game_round-4_complete", true, true, false, 0.0f, false}},
        {S::FINISH_HIM, {S::BATTLE_TUTORIAL_END, P::MASK, true, "Добивай его!", true, false, "tutor_game_dialog-7_start", "tutor_game_dialog-7_complete", false, true, false, 0.0f, false}},
        {S::BATTLE_TUTORIAL_END, {S::AFTER_WIN, P::MASK, true, "", true, false, "", "", false, true, false, 0.0f, false}},
        {S::AFTER_WIN, {S::FIRST_CHEST, P::NONE, true, "Вот это бой! Спасибо, что подменил меня. Ты доказал, что достоин сражаться на арене", false, false, "tutor_chest_dialog-1_start", "tutor_chest_dialog-1_complete", false, true, false, 0.0f, false}},
        {S::FIRST_CHEST, {S::OPEN_CHEST, P::NONE, true, "Но тебе нужна собственная коллекция оружия. Лови подарок и готовься к бою!", false, false, "tutor_chest_dialog-2_start", "tutor_chest_dialog-2_complete", false, true, false, 0.0f, false}},
        {S::OPEN_CHEST, {S::MOVE_TO_GARAGE, P::NONE, false, "", false, false, "tutor_chest_open_start", "", false, true, false, 0.0f, false}},
        {S::MOVE_TO_GARAGE, {S::EQUIP_PREBATTLE, P::ARROW, false, "", false, false, "tutor_weapon_button_start", "", false, true, false, 0.0f, false}},
        {S::EQUIP_PREBATTLE, {S::FIRST_WEAPON_POINTER, P::NONE, true, "Здесь ты можешь собирать колоду для боя", false, false, "tutor_weapon_dialog_start", "tutor_weapon_dialog_complete", false, true, false, 0.0f, false}},
        {S::FIRST_WEAPON_POINTER, {S::AUTO_BUILD_HELP, P::HAND, false, "", false, false, "tutor_weapon_change_start", "tutor_weapon_change_complete", false, true, false, 0.0f, false}},
        {S::AUTO_BUILD_HELP, {S::AUTO_BUILD_POINTER_HELP, P::NONE, true, "Нажми кнопку авто, чтобы быстро отправить все карты в колоду", false, false, "tutor_weapon_auto_start", "", false, true, false, 0.0f, false}},
        {S::AUTO_BUILD_POINTER_HELP, {S::CLOSE_WEAPON_COLLECTION_DIALOG_POINTER_HELP, P::ARROW_AND_WHOLE, false, "", false, false, "", "tutor_weapon_auto_complete", false, true, false, 0.0f, false}},
        {S::CLOSE_WEAPON_COLLECTION_DIALOG_POINTER_HELP, {S::MOVE_TO_BATH_COLLECTION_DIALOG, P::ARROW, false, "", false, false, "", "tutor_weapon_complete", false, true, false, 0.0f, false}},
        {S::MOVE_TO_BATH_COLLECTION_DIALOG, {S::EQUIP_BATH_HELP, P::ARROW, false, "", false, false, "tutor_bath_start", "tutor_bath_button_complete", false, true, false, 0.0f, false}},
        {S::EQUIP_BATH_HELP, {S::FIRST_BATH_POINTER, P::NONE, true, "Здесь ты можешь менять ванны", false, false, "tutor_bath_dialog_start", "tutor_bath_dialog_complete", false, true, false, 0.0f, false}},
        {S::FIRST_BATH_POINTER, {S::CLOSE_BATH_COLLECTION_DIALOG_POINTER_HELP, P::HAND, false, "", false, false, "tutor_bath_change_start", "tutor_bath_change_complete", false, true, false, 0.0f, false}},
        {S::CLOSE_BATH_COLLECTION_DIALOG_POINTER_HELP, {S::RANDOM_BATTLE_POINTER_HELP, P::ARROW, false, "", false, false, "", "tutor_bath_complete", false, true, false, 0.0f, false}},
        {S::RANDOM_BATTLE_POINTER_HELP, {S::MAIN_TUTORIAL_END, P::ARROW, false, "", false, false, "tutor_game_button_start", "tutor_game_button_complete", false, true, false, 0.0f, false}},
        {S::MAIN_TUTORIAL_END, {S::NONE, P::NONE, false, "", false, false, "", "", false, true, false, 0.0f, false}},
        {S::TAKE_CHEST_HELP, {S::TAKE_CHEST_POINTER_HELP, P::NONE, true, "Пора открыть новый сундук с оружием", false, false, "tutor_new_chest_dialog_start", "tutor_new_chest_dialog_complete", false, true, false, 0.0f, true}},
        {S::TAKE_CHEST_POINTER_HELP, {S::OPEN_CHEST_POINTER_HELP, P::WHOLE, false, "", false, false, "tutor_new_chest_pointer_start", "tutor_new_chest_pointer_complete", true, true, false, 0.0f, false}},
        {S::OPEN_CHEST_POINTER_HELP, {S::OPEN_CHEST_ON_LOCATION, P::WHOLE, false, "", false, false, "tutor_new_chest_open_start", "tutor_new_chest_open_complete", true, true, false, 0.0f, false}},
        {S::OPEN_CHEST_ON_LOCATION, {S::NONE, P::NONE, false, "", false, false, "", "", false, true, false, 0.0f, false}},
        {S::MERGE, {S::MERGE_OPEN_DIALOG, P::NONE, true, "Кажется ты получил дубликат оружия. Зайди в гараж - покажу, что делать", false, false, "tutor_merge_dialog-1_start", "tutor_merge_dialog-1_complete", false, true, false, 0.0f, false}},
        {S::MERGE_OPEN_DIALOG, {S::MERGE_IN_DIALOG_HELP, P::ARROW, false, "", false, true, "tutor_merge_button_start", "tutor_merge_button_complete", false, true, false, 0.0f, false}},
        {S::MERGE_IN_DIALOG_HELP, {S::MERGE_POINTER_1, P::NONE, true, "Здесь можно соединить дубликаты карты и усилить характеристики оружия. Попробуй!", false, false, "tutor_merge_dialog-2_start", "tutor_merge_dialog-2_complete", false, true, false, 0.0f, false}},
        {S::MERGE_POINTER_1, {S::MERGE_POINTER_2, P::HAND, false, "", false, false, "tutor_merge_card-1_start", "tutor_merge_card-1_complete", false, true, false, 0.0f, false}},
        {S::MERGE_POINTER_2, {S::MERGE_TUTORIAL_END, P::HAND, false, "", false, false, "tutor_merge_card-2_start", "tutor_merge_card-2_complete", false, true, false, 0.0f, false}},
        {S::MERGE_TUTORIAL_END, {S::NONE, P::NONE, false, "", false, false, "", "", false, true, false, 0.0f, false}},
        {S::BOSS_OPEN, {S::BOSS_POINTER, P::NONE, true, "Твои победы заметил местный главарь. Он ждет тебя на арене", false, false, "tutor_boss_start", "tutor_boss_dialog_start", false, true, false, 0.0f, false}},
        {S::BOSS_POINTER, {S::BOSS_BUTTON_POINTER, P::ARROW, false, "", false, true, "tutor_boss_dialog_complete", "", false, true, false, 0.0f, false}},
        {S::BOSS_BUTTON_POINTER, {S::END_BOSS_TUTOR, P::ARROW, false, "", false, true, "tutor_boss_button_start", "", false, true, false, 0.0f, false}},
        {S::END_BOSS_TUTOR, {S::NONE, P::NONE, false, "", false, true, "", "", false, true, false, 0.0f, false}},
    };
    // The span only borrows the rows. It stays valid after the return because the vector is static
    // and const, so it is neither destroyed at the end of the call nor reallocated; a plain local
    // vector would leave callers with a dangling view. The two pointer parameters are unnamed and
    // never read: their types alone select this overload among the AttributeTable functions.
    return table;
}

} // namespace App::Tutorial
