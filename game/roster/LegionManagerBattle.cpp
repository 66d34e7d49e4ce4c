// The roster's battlefield side: deploying the saved army onto the board, placing single
// squads, the placement registry of both sides, the body finders, the unit slots and the
// portrait stages.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/LegionManager.h"
#include "game/run/GridIndexer.h"
#include "game/run/GridSlot.h"
#include "game/run/UnitSet.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/UIMessage.h"

namespace {

// Cell numbers share one int, split by range: below 1000 is an index into a cell list, 1000 to
// 9999 is a castle-hero entry counted from 1000, and 10000 up is a castle cell's own number.
// ChooseCell tests the higher bound first, because a number such as 10005 would also pass the
// castle-hero test.
constexpr int kCastleStart = 10000;
constexpr int kCastleHeroStart = 1000;

// Saved units of these types stand on castle cells; everything else on the board.
bool IsCastleType(UNIYTYPE type) {
    return type == UNIYTYPE::ARCHER || type == UNIYTYPE::MAGE || type == UNIYTYPE::FARMER || type == UNIYTYPE::MINER;
}

// The slot type alone is not enough: a "UNIT" template with some other uniqueOpt is left out when
// the saved army is deployed.
bool IsDeployedUnit(const HeroAbillity& templ) {
    return templ.unitSlotType == "UNIT" && (templ.uniqueOpt == "SelectUnit" || templ.uniqueOpt == "GenUnit");
}

// A body without a HeroStateControl counts as living, so the finders still report bodies that have
// no state to ask.
bool Living(const HeroAbillity& body) {
    const HeroStateControl* state = body.GetComponent<HeroStateControl>();
    return !state || !state->isDying;
}

// Turns a saved cell into ChooseCell's convention, where -1 asks for the first free cell. Zero and
// negative values both become -1, so a saved 12 stays 12 while a saved 0 leaves the choice to the
// board.
int SavedCell(int rocateIdx) { return rocateIdx > 0 ? rocateIdx : -1; }

// Another squad or body stands on the cell (one on its way out, as a redeployment leaves
// them until the frame ends, does not count: a body of a squad on its way out neither).
bool Held(const GridSlot& cell) {
    // The walk goes up through the parents because Destroy may have been called on the squad root
    // while the cell points to a body below it. One pending ancestor is enough to treat the cell
    // as free.
    if (!cell.rocateUnit) return false;
    for (const engine::Transform* t = &cell.rocateUnit->transform(); t; t = t->parent()) {
        if (t->gameObject()->IsDestroyPending()) return false;
    }
    return true;
}

}  // namespace

// Shared walk behind the finders and counters. It looks only at direct children of each squad root
// and skips children without a HeroAbillity. A true result from f ends the current squad only, and
// the walk goes on with the next one, so a search for a single body needs its own guard. The
// callback must not add or remove registry entries, since the map is being iterated.
template <class F>
void LegionManager::ForEachBody(const engine::OrderedMap<int, engine::Ref<engine::GameObject>>& placed, F&& f) const {
    for (const auto& [number, root] : placed) {
        if (!root) continue;
        engine::Transform& t = root->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            if (HeroAbillity* body = t.GetChild(i)->gameObject()->GetComponent<HeroAbillity>()) {
                if (f(*body)) break;
            }
        }
    }
}

// Turns a requested number into a cell, or null when nothing can be placed. Most bad requests fall
// back to the first free cell of the unit's type with a warning, so an outdated save still gets
// its squad onto the board if there is room. The exception is a castle-hero entry past the end of
// its list, which places nothing.
GridSlot* LegionManager::ChooseCell(const std::string& key, UNIYTYPE type, int gridIdx, bool isCastle) {
    GridIndexer* grid = GridIndexer::instance.get();
    if (!grid) {
        engine::Debug::LogWarning("No board to place '" + key + "' on.");
        return nullptr;
    }
    // The free slot is looked up again by its number, so the caller receives the grid's own cell
    // for it; a full board gives null.
    auto firstFree = [&]() -> GridSlot* {
        GridSlot* free = grid->FindEmptyGridSlot(type);
        return free ? grid->CellByNumber(free->idx) : nullptr;
    };
    auto instead = [&](const std::string& why) -> GridSlot* {
        engine::Debug::LogWarning("Cell " + std::to_string(gridIdx) + " of '" + key + "' " + why +
                                  ": the squad takes the first free cell of its type.");
        return firstFree();
    };
    // Bounds-checked list access: a negative or too large index gives null, and so does an empty
    // entry, which lets the callers handle all three the same way.
    auto entry = [](const GridIndexer::CellList& list, int i) -> GridSlot* {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
    };
    // A board cell that another squad or body holds would stack two squads on it.
    auto boardCell = [&](int i) -> GridSlot* {
        GridSlot* cell = entry(grid->gridListPlayer, i);
        if (!cell) return instead("names no board cell");
        if (Held(*cell)) return instead("is taken");
        return cell;
    };

    // Only -1 means "no wish". Other negative numbers run on to the list lookups, fail there and
    // take the fallback with a warning.
    if (gridIdx == -1) return firstFree();
    if (gridIdx >= kCastleStart) {
        // A castle cell by number, as a drop on the castle saves it.
        GridSlot* cell = grid->CellByNumber(gridIdx);
        if (!cell) return instead("names no castle cell");
        if (Held(*cell)) return instead("is taken");
        return cell;
    }
    if (gridIdx >= kCastleHeroStart) {
        // The running count shifts the request to the next hero cell: with two castle heroes
        // placed, 1000 gives entry 2 and 1001 gives entry 3. Without isCastle the same sum is used
        // as a board index and the count stays as it is.
        const int i = gridIdx - kCastleHeroStart + curCastleHeroCount;
        if (!isCastle) return boardCell(i);
        GridSlot* cell = entry(grid->castleRocateGridListHero, i);
        if (!cell) {
            engine::Debug::LogWarning("Castle-hero entry " + std::to_string(i) + " for '" + key +
                                      "' lies past the castle's hero cells: nothing is placed.");
            return nullptr;
        }
        // Counted only once a cell was found, so a failed request does not use up an entry.
        ++curCastleHeroCount;
        return cell;
    }
    if (isCastle) {
        // Castle cells come from the templates and stay as written.
        GridSlot* cell = entry(grid->castleRocateGridList, gridIdx);
        // No Held test here, so several squads may be given the same castle cell by their
        // templates; only a missing cell leads to the fallback.
        return cell ? cell : instead("names no castle cell");
    }
    return boardCell(gridIdx);
}

// Places one squad and returns its root, or null if the template, the cell or the squad itself is
// missing. Level and grade are written to the shared template, so they remain there until the next
// call for the same key. The new root is not filed in the registry here; GenerateUnitSet does
// that.
engine::GameObject* LegionManager::GenerateUnit(const std::string& key, int grade, int lv, int gridIdx, bool isCastle,
                                                bool isItemSummon) {
    auto it = unitDB.find(key);
    engine::GameObject* templ = it != unitDB.end() ? it->second.get() : nullptr;
    HeroInfo* info = templ ? templ->GetComponent<HeroInfo>() : nullptr;
    const HeroAbillity* ability = templ ? templ->GetComponent<HeroAbillity>() : nullptr;
    // Both components are needed: HeroInfo builds the squad, and HeroAbillity supplies the unit
    // type by which a free cell is searched.
    if (!info || !ability) {
        engine::Debug::LogWarning("No unit template '" + key + "': no squad is placed.");
        return nullptr;
    }
    // Bodies copy the template, so they carry the level and grade written here.
    info->unitLv = lv;
    info->heroEnhGrade = grade;
    Unit record;
    record.unitKey = key;
    record.lv = lv;
    record.grade = grade;

    GridSlot* cell = ChooseCell(key, ability->unitType, gridIdx, isCastle);
    if (!cell) return nullptr;
    engine::GameObject* root = info->GenerateUnits(record, templ, true, cell->pos, cell);
    if (!root) return nullptr;
    // Done before the bodies are initialised, so StartInit already runs with the squad in its
    // final place in the hierarchy.
    if (playerHeros) root->transform().SetParent(playerHeros.get());
    engine::Transform& t = root->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject* body = t.GetChild(i)->gameObject();
        if (auto* a = body->GetComponent<HeroAbillity>()) a->isItemSummon = isItemSummon;
        if (auto* state = body->GetComponent<HeroStateControl>()) {
            // StartInit comes first because GameStart acts on an initialised body. In the menu the
            // second step is left out, so the squad is set up but not started.
            state->StartInit();
            if (!ZrGameManager::InMenu()) state->GameStart();
        }
    }
    return root;
}

// Files a squad under the next number and writes that number into the set, which is what
// RemoveCurRocateHero later expects. Both sides draw from one counter, so a player squad and an
// enemy squad never share a number: player 0, enemy 1, player 2.
void LegionManager::GenerateUnitSet(UnitSet* unitSet) {
    if (!unitSet) return;
    unitSet->unitIdx = curRocateHeroCount;
    const HeroStateControl* side = unitSet->prefeb ? unitSet->prefeb->GetComponent<HeroStateControl>() : nullptr;
    (side && side->isPlayer ? curRocateHeroPlayer : curRocateHeroEnemy)[curRocateHeroCount] = unitSet->gameObject();
    ++curRocateHeroCount;
}

// Takes one player squad off the board and returns the number of its centre cell, or -1 if the
// squad is unknown or has no cell. Enemy numbers are not found here, as only the player's map is
// searched.
int LegionManager::RemoveCurRocateHero(int idx) {
    auto it = curRocateHeroPlayer.find(idx);
    if (it == curRocateHeroPlayer.end()) return -1;
    engine::GameObject* root = it->second.get();
    const UnitSet* set = root ? root->GetComponent<UnitSet>() : nullptr;
    // Read before the root is destroyed and the entry erased, because the cell is reached through
    // the squad's own UnitSet.
    const int cell = set && set->centerGrid ? set->centerGrid->idx : -1;
    if (root) {
        root->transform().SetParent(nullptr);  // off the roster's parent at once; gone at the frame's end
        engine::Destroy(root);
    }
    curRocateHeroPlayer.erase(idx);
    // Only board cells are released by hand, since the number is used as an index into the
    // player's board list; 10000 and above would lie in the castle range. Both fields are reset so
    // the cell can be offered again within the same frame.
    if (cell >= 0 && cell < kCastleStart && GridIndexer::instance) {
        const auto& board = GridIndexer::instance->gridListPlayer;
        if (cell < static_cast<int>(board.size()) && board[static_cast<size_t>(cell)]) {
            board[static_cast<size_t>(cell)]->canRocate = true;
            board[static_cast<size_t>(cell)]->rocateUnit = nullptr;
        }
    }
    return cell;
}

// Forgets the squads of both sides without destroying them; the objects belong to whoever clears
// the scene. Counter and maps are reset together, because restarting at 0 with old entries left
// would overwrite them.
void LegionManager::ClearRocateUnitSet() {
    curRocateHeroCount = 0;
    curRocateHeroPlayer.clear();
    curRocateHeroEnemy.clear();
}

// Rebuilds the player's whole army from the save: old squads go first, then the equipped lists are
// refilled from the generated heroes, then heroes are placed and units after them. Heroes
// therefore get first pick of the cells, and a unit whose saved cell is already taken moves to a
// free one. Enemy squads are left alone.
void LegionManager::GenerateCharactorHeroData() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("The army is deployed without a save manager: nothing is placed.");
        return;
    }
    for (const auto& [number, root] : curRocateHeroPlayer) {
        if (!root) continue;
        // Destruction waits for the frame's end, so the old roots are detached now and no longer
        // appear under the roster's parent while the new ones are added.
        root->transform().SetParent(nullptr);
        engine::Destroy(root.get());
    }
    curRocateHeroPlayer.clear();
    // Cells must be cleared before placing starts, otherwise the new squads would find their own
    // old cells occupied.
    if (GridIndexer::instance) GridIndexer::instance->ClearRocateList();

    auto& equipped = save->equippedInfo;
    equipped.equipedActiveList.clear();
    equipped.equipedPassiveList.clear();
    equipped.equipedHeroCardList.clear();
    // Copies: placing squads writes cell numbers into the records.
    const std::vector<HeroSaveStruct> records = save->heroSaveDataDB;
    for (const HeroSaveStruct& r : records) {
        const HeroAbillity* templ = FindTemplate(r.unitStringKey);
        if (!templ || !r.isGenerated || templ->unitSlotType != "HERO") continue;
        equipped.equipedActiveList.push_back(templ->skill);
        equipped.equipedPassiveList.push_back(templ->haveOpt);
        // A hero brings one card per level, up to the number it has: with 5 cards, level 3 adds
        // the first 3 and level 8 adds all 5. The inner max turns a negative level into 0 before
        // the cast to size_t, where it would become a huge number.
        const size_t cards = std::min(templ->cardCharacterList.size(), static_cast<size_t>(std::max(r.lv, 0)));
        for (size_t i = 0; i < cards; ++i) equipped.equipedPassiveList.push_back(templ->cardCharacterList[i].cardName);
    }
    // Called once the lists are complete and before the first body is initialised.
    SetCurCharacterCardList();

    for (const HeroSaveStruct& r : records) {
        const HeroAbillity* templ = FindTemplate(r.unitStringKey);
        if (!templ || !r.isGenerated || templ->unitSlotType != "HERO") continue;
        GenerateUnit(r.unitStringKey, r.enhanceGrade, r.lv, SavedCell(r.rocateIdx), false, false);
    }
    for (const HeroSaveStruct& r : records) {
        const HeroAbillity* templ = FindTemplate(r.unitStringKey);
        // Units are chosen by grade, heroes by isGenerated. A unit record with grade 0 is one the
        // player does not own yet and is not placed.
        if (!templ || r.enhanceGrade <= 0 || !IsDeployedUnit(*templ)) continue;
        if (IsCastleType(templ->unitType)) {
            // Castle units take their cell from the template, so a cell saved in the record has no
            // effect on them.
            GenerateUnit(r.unitStringKey, r.enhanceGrade, r.lv, templ->generateGridIdx, true, false);
        } else {
            GenerateUnit(r.unitStringKey, r.enhanceGrade, r.lv, SavedCell(r.rocateIdx), false, false);
        }
    }
}

// Redeploys a single unit, for example after its grade changed, by the same cell rules as the full
// deployment. It returns null if the key has no template, the grade is 0 or lower, or the unit is
// not of a deployable kind; in those cases a squad already standing stays.
engine::GameObject* LegionManager::GenerateCharactorHeroDataOnlyUnit(const std::string& unitKey) {
    const HeroAbillity* templ = FindTemplate(unitKey);
    if (!templ || !SaveManager::instance) return nullptr;
    const HeroSaveStruct r = SaveManager::instance->GetHeroSaveStruct(unitKey);
    if (r.enhanceGrade <= 0 || (templ->uniqueOpt != "SelectUnit" && templ->uniqueOpt != "GenUnit")) return nullptr;
    for (const auto& [number, root] : curRocateHeroPlayer) {
        const UnitSet* set = root ? root->GetComponent<UnitSet>() : nullptr;
        if (set && set->curHeroInfo && set->curHeroInfo->unitStringKey == unitKey) {
            // The old squad leaves before the new one is placed, so its board cell is free to be
            // taken again. The loop must stop right after this, because the call erases the entry
            // being iterated.
            RemoveCurRocateHero(number);
            break;
        }
    }
    if (IsCastleType(templ->unitType)) {
        return GenerateUnit(unitKey, r.enhanceGrade, r.lv, templ->generateGridIdx, true, false);
    }
    return GenerateUnit(unitKey, r.enhanceGrade, r.lv, SavedCell(r.rocateIdx), false, false);
}

void LegionManager::UpdateStateUnit(UNIYTYPE type) {
    ForEachBody(curRocateHeroPlayer, [type](HeroAbillity& body) {
        if (body.unitType == type && Living(body)) body.UpdateStats();
        return false;
    });
}

// True for a hero that can still be acquired: one with no record at all, or with a record that is
// neither generated nor graded.
bool LegionManager::IsHeroGenable(const std::string& stringKey) const {
    const HeroSaveStruct* r = FindRecord(stringKey);
    if (r && r->isGenerated) return false;
    return !r || r->enhanceGrade < 1;
}

// Marks a recorded hero as owned. Grade 0 is raised to 1 because the deployment and the lists skip
// grade 0, while a higher grade is kept. A key without a record changes nothing.
void LegionManager::SetGenable(const std::string& stringKey) {
    HeroSaveStruct* r = FindRecord(stringKey);
    if (!r) return;
    r->isGenerated = true;
    if (r->enhanceGrade == 0) r->enhanceGrade = 1;
}

std::vector<std::string> LegionManager::FindGenerateUnitByUnitSlotType(const std::string& stringKey) const {
    std::vector<std::string> keys;
    if (!SaveManager::instance) return keys;
    for (const HeroSaveStruct& r : SaveManager::instance->heroSaveDataDB) {
        const HeroAbillity* templ = FindTemplate(r.unitStringKey);
        if (r.enhanceGrade > 0 && templ && templ->unitSlotType == stringKey) keys.push_back(r.unitStringKey);
    }
    return keys;
}

std::vector<std::string> LegionManager::FindGenerateUnitByUnitType(const std::string& stringKey) const {
    std::vector<std::string> keys;
    if (!SaveManager::instance) return keys;
    for (const HeroSaveStruct& r : SaveManager::instance->heroSaveDataDB) {
        const HeroAbillity* templ = FindTemplate(r.unitStringKey);
        // Grades 1 and 2 only: a unit at grade 3 or above is left out here, though
        // FindGenerateUnitByUnitSlotType would list it.
        if ((r.enhanceGrade == 1 || r.enhanceGrade == 2) && templ && templ->unitSlotType == "UNIT" &&
            engine::EnumToString(templ->unitType) == stringKey) {
            keys.push_back(r.unitStringKey);
        }
    }
    return keys;
}

// Gives the template of the selected skin, not a body on the board. An unknown skin or a missing
// save falls back to "NormalUndead1", and null is returned only when that is absent too.
engine::GameObject* LegionManager::GetCurCharacter() const {
    const std::string skin = SaveManager::instance ? SaveManager::instance->userDataPlayer.curSelectSkinKey : "";
    auto it = unitDB.find(skin);
    if (it != unitDB.end() && it->second) return it->second.get();
    it = unitDB.find("NormalUndead1");
    return it != unitDB.end() ? it->second.get() : nullptr;
}

// Hands out the live map, not a copy, so changes through the pointer reach the roster; null before
// the roster exists.
engine::OrderedMap<std::string, engine::Ref<engine::GameObject>>* LegionManager::GetCharactorDB() {
    return instance ? &instance->charactorDB : nullptr;
}

HeroAbillity* LegionManager::FindUnitByType(UNIYTYPE type) const {
    HeroAbillity* found = nullptr;
    ForEachBody(curRocateHeroPlayer, [&](HeroAbillity& body) {
        // The found test keeps the first match, since the walk itself cannot be stopped across
        // squads. Dying bodies are accepted too, unlike in FindHerosByType.
        if (!found && body.unitType == type && body.unitSlotType == "UNIT") found = &body;
        return false;
    });
    return found;
}

std::vector<HeroAbillity*> LegionManager::FindHerosByType(UNIYTYPE type) const {
    std::vector<HeroAbillity*> out;
    ForEachBody(curRocateHeroPlayer, [&](HeroAbillity& body) {
        if (body.unitType == type && body.unitSlotType == "HERO" && Living(body)) out.push_back(&body);
        return false;
    });
    return out;
}

std::vector<HeroAbillity*> LegionManager::FindHeroAndUnitByType(const std::string& type) const {
    std::vector<HeroAbillity*> out;
    ForEachBody(curRocateHeroPlayer, [&](HeroAbillity& body) {
        if (engine::EnumToString(body.unitType) == type && Living(body)) out.push_back(&body);
        return false;
    });
    return out;
}

// Returns every living body with the key, so a squad of four gives four entries. Bodies summoned
// by an item are included only when findItemSummon is true. CountUnitByName applies the same test
// without building a list.
std::vector<HeroAbillity*> LegionManager::FindUnitByName(const std::string& key, bool findItemSummon) const {
    std::vector<HeroAbillity*> out;
    ForEachBody(curRocateHeroPlayer, [&](HeroAbillity& body) {
        if (body.unitKeyString == key && Living(body) && (findItemSummon || !body.isItemSummon)) out.push_back(&body);
        return false;
    });
    return out;
}

int LegionManager::CountUnitByName(const std::string& key, bool findItemSummon) const {
    int n = 0;
    ForEachBody(curRocateHeroPlayer, [&](HeroAbillity& body) {
        if (body.unitKeyString == key && Living(body) && (findItemSummon || !body.isItemSummon)) ++n;
        return false;
    });
    return n;
}

// Counts squads rather than bodies: two squads with 3 and 1 living members give 2, and a squad
// whose members are all dying gives nothing.
int LegionManager::CountGroupByName(const std::string& key) const {
    int n = 0;
    ForEachBody(curRocateHeroPlayer, [&](HeroAbillity& body) {
        if (body.unitKeyString != key || !Living(body)) return false;
        ++n;
        return true;  // one per squad
    });
    return n;
}

// Compares unitName, while the other name finders compare unitKeyString, so the two kinds of key
// are not interchangeable.
std::vector<HeroAbillity*> LegionManager::FindUnitByNameString(const std::string& key) const {
    std::vector<HeroAbillity*> out;
    ForEachBody(curRocateHeroPlayer, [&](HeroAbillity& body) {
        if (body.unitName == key && Living(body)) out.push_back(&body);
        return false;
    });
    return out;
}

// Returns the first living member of each matching squad as its representative; CountGroupByName
// gives the size of this list.
std::vector<HeroAbillity*> LegionManager::FindGroupByName(const std::string& key) const {
    std::vector<HeroAbillity*> out;
    ForEachBody(curRocateHeroPlayer, [&](HeroAbillity& body) {
        if (body.unitKeyString != key || !Living(body)) return false;
        out.push_back(&body);
        return true;  // one per squad
    });
    return out;
}

// Counts living bodies, not squads, and allows a remainder: with minCount 2 the field counts as
// empty at 2 living enemies but not at 3.
bool LegionManager::CheckEnemyEmpty(int minCount) const {
    int living = 0;
    ForEachBody(curRocateHeroEnemy, [&](HeroAbillity& body) {
        if (Living(body)) ++living;
        return false;
    });
    return living <= minCount;
}

// Compares squads, not bodies, with the player's slots, and castle squads count as well. Without a
// save there are 0 slots, so the answer is false.
bool LegionManager::CanRocate() const {
    const int slots = SaveManager::instance ? SaveManager::instance->userDataPlayer.unitCount : 0;
    return static_cast<int>(curRocateHeroPlayer.size()) < slots;
}

void LegionManager::AddSlotCount() {
    SaveManager* save = SaveManager::instance.get();
    if (!save || save->userDataPlayer.unitCount >= maxUnitCount) return;
    if (addSlotSound) AudioManager::PlaySound(addSlotSound, engine::Vector3::zero(), 0);
    save->userDataPlayer.unitCount += 1;
    UIMessage::DisplayMessage(engine::Localization::Get("MsgUnitSlot"), nullptr, true);
    // Comes after the increase, so the label shows the new slot count.
    UpdateRocateUnitText();
}

void LegionManager::UpdateRocateUnitText() {
    engine::Text* label = playerRocateText.get();
    if (!label) return;
    Utility::SetLocalizeAddLocalize(label);
    const int slots = SaveManager::instance ? SaveManager::instance->userDataPlayer.unitCount : 0;
    std::string text = engine::Localization::Get("CurRocate") + " " + std::to_string(curRocateHeroPlayer.size()) +
                       " / " + std::to_string(slots);
    // With 3 squads, 8 slots and a maximum of 8, the label ends in "3 / 8 (Max)".
    if (slots == maxUnitCount) text += " (Max)";
    label->text = text;
}

// Replaces the model on a portrait stage. The stage is emptied before the key is checked, so an
// empty or unknown key leaves it blank instead of showing the previous unit.
void LegionManager::ShowOnStage(const std::string& key, engine::GameObject* stage, engine::GameObject* camera) {
    if (!stage) return;
    engine::Transform& t = stage->transform();
    // Runs backwards because detaching a child shortens the list and would shift the ones still to
    // come.
    for (int i = t.childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = t.GetChild(i)->gameObject();
        old->transform().SetParent(nullptr);
        engine::Destroy(old);
    }
    if (key.empty() || !instance) return;
    auto it = instance->unitDB.find(key);
    if (it == instance->unitDB.end() || !it->second) {
        engine::Debug::LogWarning("No unit template '" + key + "' for the portrait.");
        return;
    }
    engine::GameObject* model = engine::Instantiate(it->second.get(), &t);
    if (!model) return;
    // A portrait stands still.
    if (auto* c = model->GetComponent<HeroAbillity>()) c->SetEnabled(false);
    if (auto* c = model->GetComponent<HeroMoveControl>()) c->SetEnabled(false);
    if (auto* c = model->GetComponent<HeroStateControl>()) c->SetEnabled(false);
    model->SetActive(true);
    engine::Transform* cameraPos = model->transform().Find("CameraPos");
    if (cameraPos) {
        // The model is moved before the marker is read: CameraPos is its child, so its world
        // position is only right once the model stands at the stage's origin.
        model->transform().SetLocalPosition(engine::Vector3::zero());
        if (camera) {
            camera->transform().SetPosition(cameraPos->position());
            camera->transform().SetRotation(cameraPos->rotation());
        }
        return;
    }
    // A model without a CameraPos marker gets a fixed pose, and the camera a fixed place relative
    // to its own parent.
    model->transform().SetLocalEulerAngles(engine::Vector3(-15, 180, 0));
    model->transform().SetLocalPosition(engine::Vector3::zero());
    if (camera) {
        camera->transform().SetLocalPosition(engine::Vector3(-1.4f, 1.68f, -2.06f));
        camera->transform().SetLocalEulerAngles(engine::Vector3(25, 33, 0));
    }
}

void LegionManager::UpdateHeroCamera(const std::string& key) { ShowOnStage(key, renderTextPos.get(), cameraRender.get()); }

void LegionManager::UpdateHeroCameraList(int idx, const std::vector<std::string>& keys) {
    if (idx < 0 || idx >= static_cast<int>(renderTextPosList.size())) {
        engine::Debug::LogWarning("No portrait stage " + std::to_string(idx) + ".");
        return;
    }
    // A stage with no matching key gets an empty one, which makes ShowOnStage clear it: with 3
    // stages and 2 keys, index 2 ends up blank. A missing camera is passed as null and simply not
    // moved.
    const std::string key = idx < static_cast<int>(keys.size()) ? keys[static_cast<size_t>(idx)] : "";
    engine::GameObject* camera =
        idx < static_cast<int>(cameraRenderList.size()) ? cameraRenderList[static_cast<size_t>(idx)].get() : nullptr;
    ShowOnStage(key, renderTextPosList[static_cast<size_t>(idx)].get(), camera);
}

void LegionManager::SetCameraList(bool flag) {
    if (unitCameraList) unitCameraList->SetActive(flag);
}

const engine::Sprite* LegionManager::GetGradeFrameSprite(int gradeType) const {
    if (gradeType < 0 || gradeType >= static_cast<int>(charactorGradeFrameSprites.size())) {
        engine::Debug::LogWarning("No grade frame for grade " + std::to_string(gradeType) + ".");
        return nullptr;
    }
    return charactorGradeFrameSprites[static_cast<size_t>(gradeType)];
}

const engine::Sprite* LegionManager::GetTribeSprite(TRIBE tribe) const {
    // Index 0 also serves every tribe not named below; a list too short for the index gives null.
    size_t i = 0;
    if (tribe == TRIBE::Orc) i = 2;
    else if (tribe == TRIBE::Elf) i = 1;
    else if (tribe == TRIBE::Undead) i = 3;
    return i < unitTribeSpriteList.size() ? unitTribeSpriteList[i] : nullptr;
}
