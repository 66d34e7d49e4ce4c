#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"

#include "engine/text/BigInteger.h"

// The battle as the script driver's `dump-battle` shows it: `gameState`, `curGameMode`
// (and their names as `state` and `mode`), `stage`, `curWave`, `maxWaveCount`,
// `isGenWave`, `isEnemyGen`, `isBossGen`, `spawnCount` (squads spawned in this battle),
// `castleHP`, `bossBar` (`shown`, `fill`), `meter` (the damage meter's rows in the panel's
// order: `name`, `damage`, `percent`) and `enemies`, one entry per living enemy body with
// `key`, `lv`, `grade`, `enemyType`, `x` and `z`, and `overlays` (floating texts
// shown, unit bars alive), `actives` (per active effect class, how often it acted in this
// battle), `skills` (the skill buttons, see SkillButtons), `passiveIcons` (the card
// names of the passive icon row), `passives` (see Passives) and `potions` (the potion
// buttons, see PotionButtons); each enemy also shows whether it is `stunned`.
class BattleDump {
public:
    struct MeterRow {
        std::string name;
        engine::BigInteger damage;
        int percent = 0;
    };

    struct Enemy {
        std::string key;
        int lv = 0;
        int grade = 0;
        std::string enemyType;
        float x = 0.0f;
        float z = 0.0f;
        bool stunned = false;
    };

    // The living enemy bodies of the registered enemy squads, in squad order.
    static std::vector<Enemy> LivingEnemies();
    // The damage meter's totals as its panel orders them: largest first, with its percents.
    static std::vector<MeterRow> MeterRows();
    // "meter: NAME DAMAGE P% | NAME DAMAGE P% ..." (damage with thousands separators), or
    // "meter: none" when nothing was metered.
    static std::string MeterLine();
    // Per skill button: `button` (its object's name), `card` and `hero` (the bound card name
    // and hero key; null when the button is empty), `shown`, `interactable`, `cooldown`
    // (seconds) and `sinceUse` (seconds since the last counted use; null without one).
    static nlohmann::json SkillButtons();
    // Per potion button: `type` (its kind), `count` (held), `shown`, `interactable` and
    // `slider` (its value).
    static nlohmann::json PotionButtons();
    // One entry per passive effect under a unit of the player's live list whose body is
    // still there (a dying one too), in the list's order: `unit` (its key), `class` (the effect class), `card` (the card it came from),
    // `lv` (that card's level), `hooked` (its battle start made its hook) and `acts` (how
    // often it acted in this battle).
    static nlohmann::json Passives();
    static nlohmann::json Current();
};
