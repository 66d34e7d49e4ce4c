#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/SLOTTYPE.h"
#include "game/foundation/data/CharactorHeroData.h"

class LegionManager;


// The squad values of the unit templates, kept in data/squads.json: a default and, by
// unit key, what differs from it (group type, forced body count, body places, where the
// squad may stand, how it moves, the boss mark, the body's collider radius).
class SquadBuilder {
public:
    struct Squad {
        HeroInfo::GroupType groupType = HeroInfo::GroupType::GroupTypeAlone;
        int forceCount = -1;
        std::vector<engine::Vector3> offsets{engine::Vector3::zero()};
        SLOTTYPE slotType = SLOTTYPE::ALL;
        HeroMoveControl::HeroMoveType heroMoveType = HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_NORMAL;
        bool isBigBoss = false;
        float radius = 0.5f;
    };
    struct Table {
        Squad defaults;
        std::map<std::string, Squad> byKey;
        const Squad& Of(const std::string& key) const {
            auto it = byKey.find(key);
            return it == byKey.end() ? defaults : it->second;
        }
    };

    // Reads the file; a missing or broken file, or a bad entry, is logged and reads as the default.
    static Table Load();
    static Table Parse(const std::string& text, const std::string& source);

    // Gives every template of the roster its squad: the body's collider, sides and
    // movement, the squad root template and the body places. Templates of hero and unit
    // rows are the player's.
    static void Build(LegionManager* legion, const Table& table, const CharactorHero& heroes);
};
