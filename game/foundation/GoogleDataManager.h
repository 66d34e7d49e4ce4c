#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/data/CardData.h"
#include "game/foundation/data/CastleLevelData.h"
#include "game/foundation/data/CharactorHeroData.h"
#include "game/foundation/data/CollectionData.h"
#include "game/foundation/data/EffectData.h"
#include "game/foundation/data/EnhanceData.h"
#include "game/foundation/data/EnhanceLData.h"
#include "game/foundation/data/EnhanceSData.h"
#include "game/foundation/data/GameData.h"
#include "game/foundation/data/GeneralData.h"
#include "game/foundation/data/ItemData.h"
#include "game/foundation/data/ItemOptData.h"
#include "game/foundation/data/PlayerCardTypeData.h"
#include "game/foundation/data/StatsData.h"
#include "game/foundation/data/UNITData.h"
#include "game/foundation/data/WeaponAttackData.h"
#include "game/foundation/KeyNotFoundException.h"

class LegionManager;

// The table hub: holds the shared data tables, starts the roster from the hero table
// and answers typed lookups of the "General" tuning values.
class GoogleDataManager : public engine::Behaviour {
public:
    static inline engine::Ref<GoogleDataManager> instance;  // the first to wake keeps it

    // Set by the scene builder from the loaded tables.
    const EffectData* effectData = nullptr;
    const UNIT* unitData = nullptr;
    const Item* itemData = nullptr;
    const ItemOpt* itemOptData = nullptr;
    const Stats* statsData = nullptr;
    const General* general = nullptr;
    const Card* cardData = nullptr;
    const WeaponAttack* weaponAttack = nullptr;
    const PlayerCardType* playerCardType = nullptr;
    const Enhance* enhData = nullptr;
    const EnhanceL* enhDataL = nullptr;
    const EnhanceS* enhDataS = nullptr;
    const CastleLevel* castleLevelData = nullptr;
    const Collection* CollectionData = nullptr;
    const CharactorHero* charactorHero = nullptr;
    engine::Ref<LegionManager> legionManager;

    // Points every table field at the loaded game data.
    void UseTables(const GameData& data);

    // Starts the roster: its dictionaries, the hero table, a fresh set of saved hero
    // records; makes an item manager when none is registered.
    void ReadGoogleData();

    // The value of a General key: int, float, text, or a new list of ints or floats.
    // A missing key fails with "Key '<key>' not found in the list.".
    template <class T>
    T GetGeneralValue(const std::string& key) const;

    // The first stats-table row of that stat, or null. The rows are indexed by stat when
    // the table is set (and again when it is set anew or its rows change in number or place).
    const StatsData* GetStatsData(UnitStatsType stat) const;

protected:
    void Awake() override {
        if (!instance) instance = this;
    }

private:
    void IndexStats() const;

    // Row position per stat value, -1 for none, and which rows it was built from.
    mutable std::array<int, kUnitStatsTypeCount> statsIndex_{};
    mutable const Stats* indexedStats_ = nullptr;
    mutable const StatsData* indexedStatsRows_ = nullptr;
    mutable std::size_t indexedStatsCount_ = 0;
};

template <class T>
T GoogleDataManager::GetGeneralValue(const std::string& key) const {
    const GeneralData* row = general ? general->Find(key) : nullptr;
    if (!row) throw KeyNotFoundException("Key '" + key + "' not found in the list.");
    if constexpr (std::is_same_v<T, std::string>) return row->value_string;
    else if constexpr (std::is_same_v<T, int>) return row->value_int;
    else if constexpr (std::is_same_v<T, float>) return row->value_float;
    else if constexpr (std::is_same_v<T, std::vector<int>>) return row->value_int_list;
    else if constexpr (std::is_same_v<T, std::vector<float>>) return row->value_float_list;
    else return T{};
}
