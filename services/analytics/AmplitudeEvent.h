#pragma once

namespace App::Analytics {

// The game's analytics event names. Extra properties each sender adds after the common ones:
// game_start: placement (main, result_screen), bath_id; game_end: result (win, loose, draw, leave);
// chest_start, chest_collect: type (the chest kind); equipment_merge: id (the card kind's number),
// lvl (the new level); game_boss_start: bath_id; game_boss_end: result (win, loose, leave);
// booster_use: "booster_type_<index>" per chosen booster; battle_pass_step_end: type (boss,
// usual), lvl; battle_pass_step_collect: type usual with lvl, or type boss with Bosslvl;
// daily_all_collect: "day count"; ad_reward_*: placement; ui_chests_show: placement (shade);
// ui_result_collect: type (the chest kind); ui_result_close: source (back, home, battle).
struct AmplitudeEvent {
    static constexpr const char* game_start = "game_start";
    static constexpr const char* auto_fight_start = "auto-fight_start";
    static constexpr const char* auto_fight_end = "auto-fight_end";
    static constexpr const char* game_end = "game_end";
    static constexpr const char* chest_start = "chest_start";
    static constexpr const char* chest_collect = "chest_collect";
    static constexpr const char* auto_equip = "auto-equip";
    static constexpr const char* equipment_merge = "equipment_merge";
    static constexpr const char* game_boss_start = "game_boss_start";
    static constexpr const char* game_boss_end = "game_boss_end";
    static constexpr const char* booster_use = "booster_use";
    static constexpr const char* battle_pass_step_end = "battle-pass_step_end";
    static constexpr const char* battle_pass_step_collect = "battle-pass_step_collect";
    static constexpr const char* daily_complete = "daily_complete";
    static constexpr const char* daily_collect = "daily_collect";
    static constexpr const char* daily_all_collect = "daily-all_collect";
    static constexpr const char* achievement_complete = "acjievement_complete";
    static constexpr const char* achievement_collect = "achievement_collect";
    static constexpr const char* ad_reward_show = "ad_reward_show";
    static constexpr const char* ad_reward_shown = "ad_reward_shown";
    static constexpr const char* ad_reward_cancel = "ad_reward_cancel";
    static constexpr const char* ad_interstitial_show = "ad_interstitial_show";
    static constexpr const char* ad_interstitial_shown = "ad_interstitial_shown";
    static constexpr const char* ui_chests_show = "ui_chests_show";
    static constexpr const char* ui_settings_show = "ui_settings_show";
    static constexpr const char* ui_merge_show = "ui_merge_show";
    static constexpr const char* ui_result_show = "ui_result_show";
    static constexpr const char* ui_result_collect = "ui_result_collect";
    static constexpr const char* ui_result_close = "ui_result_close";
    static constexpr const char* ui_chest_timer_show = "ui_chest-timer_show";
    static constexpr const char* ui_change_bath_show = "ui_change_bath_show";
    static constexpr const char* ui_change_weapon_show = "ui_change_weapon_show";
    static constexpr const char* ui_battle_pass_show = "ui_battle-pass_show";
    static constexpr const char* ui_daily_show = "ui_daily_show";
};

} // namespace App::Analytics
