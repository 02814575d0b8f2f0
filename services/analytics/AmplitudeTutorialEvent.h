/*
 * Supplies the tutorial's event names as compile-time text, with no state and no logic. A text
 * given to AnalyticsHelper::SendEvent goes unchanged to both the analytics SDK and the publisher's
 * bridge, so the text, not the field name, is what identifies a step there. Renaming a field
 * therefore leaves the collected data alone, while editing its text begins a separate event. A
 * start and its complete are two independent constants: nothing here ties them together or checks
 * their order, so whoever sends them must keep them paired.
 */
#pragma once

namespace App::Analytics {

// The tutorial's analytics events: "tutor_" + part + "_" + step + "_start" or "_complete", and each
// part's own start and complete; a field is named as its text with every '-' written '_'. The
// tutorial's step table names the texts each step sends.
struct AmplitudeTutorialEvent {
    // A part's own start has no step between the part and the ending. Its partner,
    // tutor_game_complete, stands after the part's numbered steps, not on the next line as a
    // step's partner does.
    static constexpr const char* tutor_game_start = "tutor_game_start";
    // The '-' binds a step to its number, so '_' stays the separator: this text splits at '_' into
    // tutor, game, dialog-1 and start, with the number inside the step. Written with '_'
    // throughout it would give five pieces.
    static constexpr const char* tutor_game_dialog_1_start = "tutor_game_dialog-1_start";
    static constexpr const char* tutor_game_dialog_1_complete = "tutor_game_dialog-1_complete";
    static constexpr const char* tutor_game_weapon_1_start = "tutor_game_weapon-1_start";
    static constexpr const char* tutor_game_weapon_1_complete = "tutor_game_weapon-1_complete";
    // A step without a number has no '-', so the field and its text are identical here. With a
    // numbered step they differ, and the field's name must not be sent in place of its value.
    static constexpr const char* tutor_game_mana_start = "tutor_game_mana_start";
    static constexpr const char* tutor_game_mana_complete = "tutor_game_mana_complete";
    static constexpr const char* tutor_game_round_1_start = "tutor_game_round-1_start";
    static constexpr const char* tutor_game_round_1_complete = "tutor_game_round-1_complete";
    // Dialog and weapon numbers run on through the whole part and do not restart with a round:
    // dialog-2, weapon-2, dialog-3 and weapon-3 stand between round-1 and round-2.
    static constexpr const char* tutor_game_dialog_2_start = "tutor_game_dialog-2_start";
    static constexpr const char* tutor_game_dialog_2_complete = "tutor_game_dialog-2_complete";
    static constexpr const char* tutor_game_weapon_2_start = "tutor_game_weapon-2_start";
    static constexpr const char* tutor_game_weapon_2_complete = "tutor_game_weapon-2_complete";
    static constexpr const char* tutor_game_dialog_3_start = "tutor_game_dialog-3_start";
    static constexpr const char* tutor_game_dialog_3_complete = "tutor_game_dialog-3_complete";
    static constexpr const char* tutor_game_weapon_3_start = "tutor_game_weapon-3_start";
    static constexpr const char* tutor_game_weapon_3_complete = "tutor_game_weapon-3_complete";
    static constexpr const char* tutor_game_round_2_start = "tutor_game_round-2_start";
    static constexpr const char* tutor_game_round_2_complete = "tutor_game_round-2_complete";
    // By the same running count, dialog-4 is the first dialog listed after round-2, not the fourth
    // one of a round.
    static constexpr const char* tutor_game_dialog_4_start = "tutor_game_dialog-4_start";
    static constexpr const char* tutor_game_dialog_4_complete = "tutor_game_dialog-4_complete";
    static constexpr const char* tutor_game_weapon_4_start = "tutor_game_weapon-4_start";
    static constexpr const char* tutor_game_weapon_4_complete = "tutor_game_weapon-4_complete";
    static constexpr const char* tutor_game_dialog_5_start = "tutor_game_dialog-5_start";
    static constexpr const char* tutor_game_dialog_5_complete = "tutor_game_dialog-5_complete";
    static constexpr const char* tutor_game_weapon_5_start = "tutor_game_weapon-5_start";
    static constexpr const char* tutor_game_weapon_5_complete = "tutor_game_weapon-5_complete";
    static constexpr const char* tutor_game_round_3_start = "tutor_game_round-3_start";
    static constexpr const char* tutor_game_round_3_complete = "tutor_game_round-3_complete";
    // One dialog and one weapon step stand between round-3 and round-4, where the two earlier gaps
    // hold two of each, so a step's number cannot be worked out from the round's.
    static constexpr const char* tutor_game_dialog_6_start = "tutor_game_dialog-6_start";
    static constexpr const char* tutor_game_dialog_6_complete = "tutor_game_dialog-6_complete";
    static constexpr const char* tutor_game_weapon_6_start = "tutor_game_weapon-6_start";
    static constexpr const char* tutor_game_weapon_6_complete = "tutor_game_weapon-6_complete";
    static constexpr const char* tutor_game_round_4_start = "tutor_game_round-4_start";
    static constexpr const char* tutor_game_round_4_complete = "tutor_game_round-4_complete";
    // The dialogs go one further than the weapons: there is no weapon-7 to match this one, and the
    // unnumbered result step follows.
    static constexpr const char* tutor_game_dialog_7_start = "tutor_game_dialog-7_start";
    static constexpr const char* tutor_game_dialog_7_complete = "tutor_game_dialog-7_complete";
    static constexpr const char* tutor_game_result_start = "tutor_game_result_start";
    static constexpr const char* tutor_game_result_complete = "tutor_game_result_complete";
    static constexpr const char* tutor_game_complete = "tutor_game_complete";
    // The numbering is per part, so dialog-1 occurs again here; only the part in front of it keeps
    // this text apart from tutor_game_dialog-1_start.
    static constexpr const char* tutor_chest_start = "tutor_chest_start";
    static constexpr const char* tutor_chest_dialog_1_start = "tutor_chest_dialog-1_start";
    static constexpr const char* tutor_chest_dialog_1_complete = "tutor_chest_dialog-1_complete";
    static constexpr const char* tutor_chest_dialog_2_start = "tutor_chest_dialog-2_start";
    static constexpr const char* tutor_chest_dialog_2_complete = "tutor_chest_dialog-2_complete";
    static constexpr const char* tutor_chest_open_start = "tutor_chest_open_start";
    static constexpr const char* tutor_chest_open_complete = "tutor_chest_open_complete";
    static constexpr const char* tutor_chest_complete = "tutor_chest_complete";
    // Here "weapon" is the part, while in tutor_game_weapon-1_start it is a step of the game part.
    // A search for "weapon" alone finds both; the prefix "tutor_weapon_" finds only this part.
    static constexpr const char* tutor_weapon_start = "tutor_weapon_start";
    static constexpr const char* tutor_weapon_button_start = "tutor_weapon_button_start";
    static constexpr const char* tutor_weapon_button_complete = "tutor_weapon_button_complete";
    static constexpr const char* tutor_weapon_dialog_start = "tutor_weapon_dialog_start";
    static constexpr const char* tutor_weapon_dialog_complete = "tutor_weapon_dialog_complete";
    static constexpr const char* tutor_weapon_change_start = "tutor_weapon_change_start";
    static constexpr const char* tutor_weapon_change_complete = "tutor_weapon_change_complete";
    // The bath part below has the same button, dialog and change steps but no counterpart to this
    // one, so the two parts cannot be handled by swapping the part's name alone.
    static constexpr const char* tutor_weapon_auto_start = "tutor_weapon_auto_start";
    static constexpr const char* tutor_weapon_auto_complete = "tutor_weapon_auto_complete";
    static constexpr const char* tutor_weapon_complete = "tutor_weapon_complete";
    static constexpr const char* tutor_bath_start = "tutor_bath_start";
    static constexpr const char* tutor_bath_button_start = "tutor_bath_button_start";
    static constexpr const char* tutor_bath_button_complete = "tutor_bath_button_complete";
    static constexpr const char* tutor_bath_dialog_start = "tutor_bath_dialog_start";
    static constexpr const char* tutor_bath_dialog_complete = "tutor_bath_dialog_complete";
    static constexpr const char* tutor_bath_change_start = "tutor_bath_change_start";
    static constexpr const char* tutor_bath_change_complete = "tutor_bath_change_complete";
    static constexpr const char* tutor_bath_complete = "tutor_bath_complete";
    // This pair shares the prefix "tutor_game_" with the first part but is declared after that
    // part's complete. Grouping by prefix counts it with the game part.
    static constexpr const char* tutor_game_button_start = "tutor_game_button_start";
    static constexpr const char* tutor_game_button_complete = "tutor_game_button_complete";
    // This part's name itself contains '_', so its texts cannot be split by position: tutor, new,
    // chest, start would read as step "chest" of a part "new". Match the whole prefix
    // "tutor_new_chest_" instead; "tutor_chest_" does not match it.
    static constexpr const char* tutor_new_chest_start = "tutor_new_chest_start";
    static constexpr const char* tutor_new_chest_dialog_start = "tutor_new_chest_dialog_start";
    static constexpr const char* tutor_new_chest_dialog_complete = "tutor_new_chest_dialog_complete";
    static constexpr const char* tutor_new_chest_pointer_start = "tutor_new_chest_pointer_start";
    static constexpr const char* tutor_new_chest_pointer_complete = "tutor_new_chest_pointer_complete";
    static constexpr const char* tutor_new_chest_open_start = "tutor_new_chest_open_start";
    static constexpr const char* tutor_new_chest_open_complete = "tutor_new_chest_open_complete";
    static constexpr const char* tutor_new_chest_complete = "tutor_new_chest_complete";
    // The number on a step counts only steps of that kind: the button step stands between dialog-1
    // and dialog-2 without taking a number, and the cards start again at 1.
    static constexpr const char* tutor_merge_start = "tutor_merge_start";
    static constexpr const char* tutor_merge_dialog_1_start = "tutor_merge_dialog-1_start";
    static constexpr const char* tutor_merge_dialog_1_complete = "tutor_merge_dialog-1_complete";
    static constexpr const char* tutor_merge_button_start = "tutor_merge_button_start";
    static constexpr const char* tutor_merge_button_complete = "tutor_merge_button_complete";
    static constexpr const char* tutor_merge_dialog_2_start = "tutor_merge_dialog-2_start";
    static constexpr const char* tutor_merge_dialog_2_complete = "tutor_merge_dialog-2_complete";
    static constexpr const char* tutor_merge_card_1_start = "tutor_merge_card-1_start";
    static constexpr const char* tutor_merge_card_1_complete = "tutor_merge_card-1_complete";
    static constexpr const char* tutor_merge_card_2_start = "tutor_merge_card-2_start";
    static constexpr const char* tutor_merge_card_2_complete = "tutor_merge_card-2_complete";
    static constexpr const char* tutor_merge_complete = "tutor_merge_complete";
    // Both steps of this part are unnumbered, so all its fields equal their texts.
    static constexpr const char* tutor_boss_start = "tutor_boss_start";
    static constexpr const char* tutor_boss_dialog_start = "tutor_boss_dialog_start";
    static constexpr const char* tutor_boss_dialog_complete = "tutor_boss_dialog_complete";
    static constexpr const char* tutor_boss_button_start = "tutor_boss_button_start";
    static constexpr const char* tutor_boss_button_complete = "tutor_boss_button_complete";
    static constexpr const char* tutor_boss_complete = "tutor_boss_complete";
};

} // namespace App::Analytics
