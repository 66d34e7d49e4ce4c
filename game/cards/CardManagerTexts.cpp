// The card pictures that are not in the group lists and the description texts.

#include <cmath>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/text/Localization.h"
#include "engine/text/NumberFormat.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/Utility.h"
#include "game/roster/LegionManager.h"
#include "game/roster/RenderUnitManager.h"
#include "game/roster/UnitDump.h"

namespace {

using engine::NumberFormat;

// Values are coloured before they enter a pattern, so the tag wraps the number alone and a
// translation only has to leave a place for it.
std::string Green(const std::string& x) { return "<color=green>" + x + "</color>"; }
std::string Yellow(const std::string& x) { return "<color=yellow>" + x + "</color>"; }
std::string G(float x) { return Green(NumberFormat::G(x)); }
std::string Y(float x) { return Yellow(NumberFormat::G(x)); }

// Compares whole names, so "Passive_Rogue" does not match "Passive_Rogue4" and the two cards keep
// their own argument lists.
bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

// The translation of a card's term, or the card name itself when it has none.
std::string TranslationOrName(const std::string& name) {
    if (!engine::Localization::Has(name)) return name;
    std::string text = engine::Localization::Get(name);
    // A term that exists but holds empty text also falls back to the name, so the result is empty
    // only for an empty name.
    return text.empty() ? name : text;
}

// Every two-character backslash-n becomes a line break.
std::string WithLineBreaks(std::string text) {
    // The search resumes right after the break just written, which is one character long where the
    // pair was two, so pairs that stand side by side are both found.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// Whether the stat of that number is a percent stat; a number beyond the table reads as not.
bool IsPercentStat(int number) {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const auto* table = hub ? hub->statsData : nullptr;
    // The stat number is used directly as the row index, so the rows of the stat table must stand
    // in the order of the UnitStatsType numbers. The null test comes first because the size test
    // reads the table.
    if (!table || number < 0 || static_cast<std::size_t>(number) >= table->dataArray.size()) {
        engine::Debug::LogWarning("The stat number " + std::to_string(number) +
                                  " is beyond the stat table; it reads as not a percent.");
        return false;
    }
    return table->dataArray[static_cast<std::size_t>(number)].ispercent;
}

}  // namespace

// For these rows `desc` is the key of the picture: a sprite name for "SelectHero", a unit key for
// the two unit groups. Unit cards get a picture only at grade 1. A missing row, another group or a
// missing render manager gives null. CardSlot::Init asks here when GetImage has nothing.
const engine::Sprite* CardManager::GetRawImage(std::string_view name) const {
    const CardData* row = GetCardData(name);
    if (!row || row->cardgroup != "SelectCardPerLv" || !renderUnitManager) return nullptr;
    if (row->cardgroup3 == "SelectHero") return renderUnitManager->GetSpriteByName(row->desc);
    if ((row->cardgroup3 == "UpgradeUnit" || row->cardgroup3 == "ChangeUnit") && row->cardgrade == 1)
        return renderUnitManager->GetImageByUnitType(row->desc);
    return nullptr;
}

// The picture is looked up by the name in `valuestring`, not by the card's own name, so cards with
// the same `valuestring` share a picture.
const engine::Sprite* CardManager::GetStatsImage(std::string_view name) const {
    const CardData* row = GetCardData(name);
    return row ? GetImage(row->valuestring) : nullptr;
}

const engine::Sprite* CardManager::GetCardEleImg(const CardData* row) const {
    if (!row) return nullptr;
    // The position in this list is also the index in listCardEleImg, so both must keep the same
    // order: a "PCDH" row takes entry 2. A sprite list that is too short gives null instead of a
    // read past its end.
    static constexpr std::string_view kBadges[] = {"PCL", "PCD", "PCDH", "PCLF", "PCE"};
    for (std::size_t i = 0; i < std::size(kBadges); ++i) {
        if (row->cardgroup2 == kBadges[i]) return i < listCardEleImg.size() ? listCardEleImg[i] : nullptr;
    }
    return nullptr;
}

// Gives the raw `desc` column, with no translation and no values; the overload with a level builds
// the finished text. An unknown card gives an empty string.
std::string CardManager::GetCardDesc(std::string_view name) const {
    const CardData* row = GetCardData(name);
    return row ? row->desc : std::string{};
}

// Supplies the damage number for LevelCardDesc and HeroSkillDesc. `valuestring2` names the hero
// and `adfactor` scales the damage, so the same card can show another number once its hero is in
// the roster.
std::string CardManager::HeroDamageText(const CardData& row) const {
    // The first live hero of the key, else a temporary one of its template; "0" without
    // either.
    const std::string& key = row.valuestring2;
    std::string damage = "0";
    LegionManager* legion = LegionManager::instance.get();
    const std::vector<HeroAbillity*> live = legion ? legion->FindUnitByName(key, false) : std::vector<HeroAbillity*>{};
    if (!live.empty() && live.front()) {
        damage = HighNumber(Utility::MultiWithFloat(live.front()->GetDamage(), row.adfactor)).ToString();
    } else if (legion && legion->unitDB.contains(key)) {
        // A damage figure that cannot be worked out must not cost the card its whole description,
        // so the exception ends here and `damage` keeps its "0". The contains test keeps keys
        // without a template away from UnitDump.
        try {
            damage = HighNumber(Utility::MultiWithFloat(UnitDump::Damage(key), row.adfactor)).ToString();
        } catch (const std::exception& e) {
            engine::Debug::LogWarning("The damage text of '" + row.cardname + "' shows 0: " + e.what());
        }
    }
    return "<color=orange>" + damage + "</color>";
}

// Picks the text builder by `cardgroup`. A missing row or one with an empty `key` gives an empty
// string, and a group without a branch gives `desc` as it stands. `lv` is meant to start at 1,
// since several formulas use lv - 1; CardSlot::Init passes 1 for a card at level 0.
std::string CardManager::GetCardDesc(std::string_view name, int lv) const {
    const CardData* found = GetCardData(name);
    if (!found || found->key.empty()) return {};
    const CardData& r = *found;
    const std::string& group = r.cardgroup;
    const std::string& cardName = r.cardname;
    auto format = [&](const std::string& pattern, const std::vector<std::string>& args) {
        return engine::Localization::Format(pattern, args);
    };
    auto term = [&] { return engine::Localization::Get(cardName); };

    if (group == "Stats") return format(term(), {NumberFormat::G(r.value1), NumberFormat::G(r.value2)});
    if (group == "CollectionCard") return GetGeneralStats(r, lv, 1.0f);
    // Level 1 already carries one step: value1 5, perlevel1 2 and lv 3 give 5 + 2 * 3 = 11.
    if (group == "RandomBuff") return format(term(), {Green(NumberFormat::F(r.value1 + r.perlevel1 * lv, 0))});
    if (group == "GeneralStats") return format(term(), {GetCardGeneralStatsValue(r, lv)});
    if (group == "SelectCard") return format(term(), {Yellow(NumberFormat::F(r.value1, 0))});
    if (group == "ItemCard") return format(term(), {G(r.perlevel1)});
    if (group == "PotionCard") return term();
    // Both builders check `valueway` again and return an empty text for a way they do not know, so
    // a new way has to be added here and in its builder.
    if (group == "Mastery2" || group == "WeaponMastery") {
        if (r.valueway == "GeneralStats") return GetGeneralStats(r, lv, 1.0f);
        if (r.valueway == "GeneralStatsValue") return GetGeneralStatsValue(r, lv);
        return r.desc;
    }
    if (group == "SelectCardPerLv") return LevelCardDesc(r, lv);
    if (group == "PlayerCard") return HeroSkillDesc(r);
    if (group == "Race") return RaceDesc(r, lv);
    return r.desc;
}

// Chooses by card name which columns fill the translated pattern. The arguments go in by position,
// so their order must suit that card's translation in whichever language is active. In the short
// names the letter gives the colour and column: y4 is value4 in yellow, g1 is value1 in green, p1
// is perlevel1 in green.
std::string CardManager::LevelCardDesc(const CardData& r, int lv) const {
    const std::string t = WithLineBreaks(TranslationOrName(r.cardname));
    const std::string& n = r.cardname;
    const std::string y4 = Y(r.value4), g1 = G(r.value1), g2 = G(r.value2), g3 = G(r.value3);
    const std::string p1 = G(r.perlevel1), p2 = G(r.perlevel2), p3 = G(r.perlevel3);
    // Kept as a lambda because the damage may need a temporary hero; only a branch that shows the
    // damage pays for it.
    auto d = [&] { return HeroDamageText(r); };
    auto f = [&](const std::vector<std::string>& args) { return engine::Localization::Format(t, args); };
    if (n == "Passive_SkeletonWarrior4") return f({y4, p1, g1});
    if (n == "Passive_Priest4") return f({y4, g2, p1});
    if (n == "Passive_UndeadLichKing4") return f({p1, d(), y4});
    if (n == "Passive_ElfArcherHero4") return f({g2, g1});
    if (n == "Passive_Rogue4") return f({g1, d()});
    if (n == "Passive_HumanFireMage4") return f({p1, d()});
    if (n == "Passive_ElfThunderTanker4") return f({y4, g2, d(), p1, p3, p2});
    if (n == "Passive_UndeadSilvanas4") return f({y4, g1});
    if (n == "Passive_UndeadMageHero4") return f({p1});
    if (n == "Passive_ElfDemonHunter4") return f({p1, g2});
    if (OneOf(n, {"Passive_ElfHealer4", "Passive_OrcWarlock4"})) return f({y4, p1});
    if (n == "Passive_OrcThrow4") return f({g2, p1});
    if (n == "Passive_OrcKing4") return f({y4, p2, p1, g2});
    if (n == "Passive_Paladin4") return f({y4, g3, g2, p1});
    if (OneOf(n, {"Passive_Hunter4", "OrcArcher", "ElfArcher0"})) return t;
    if (OneOf(n, {"ElfArcherHero_Stats_6", "ElfDemonHunter_Stats_6", "ElfHealer_Stats_6", "ElfThunderTanker_Stats_6",
                  "HumanFireMage_Stats_6", "Hunter_Stats_6", "OrcGolem_Stats_6", "OrcKing_Stats_6", "OrcThrow_Stats_6",
                  "OrcWarlock_Stats_6", "Paladin_Stats_6", "Priest_Stats_6", "Rogue_Stats_6",
                  "SkeletonWarrior_Stats_6", "UndeadLichKing_Stats_6", "UndeadMageHero_Stats_6",
                  "UndeadSilvanas_Stats_6"}))
        return f({G(r.value4), G(r.value3)});
    // A name not matched above shows its total gain: perlevel1 2.5 at lv 4 gives 10. This is the
    // one branch that uses `lv`; the named cards read table columns or the hero's damage instead.
    return f({Green(NumberFormat::F(r.perlevel1 * static_cast<float>(lv), 1))});
}

// Takes no level, so the text changes only with the table and the hero's damage. A name without a
// line here shows `desc`, even when it has a translation. Unlike LevelCardDesc, this leaves
// written backslash-n pairs as they are.
std::string CardManager::HeroSkillDesc(const CardData& r) const {
    const std::string t = TranslationOrName(r.cardname);
    const std::string& n = r.cardname;
    const std::string y4 = Y(r.value4), g1 = G(r.value1), g2 = G(r.value2), g3 = G(r.value3), p1 = G(r.perlevel1);
    auto d = [&] { return HeroDamageText(r); };
    auto f = [&](const std::vector<std::string>& args) { return engine::Localization::Format(t, args); };
    if (OneOf(n, {"Active_OrcKing", "Active_Hunter"})) return f({g2, g1, y4});
    if (n == "Active_UndeadSilvanas") return f({p1, g1, y4});
    if (n == "Active_UndeadLichKing") return f({g3, g1, y4});
    if (n == "Active_ElfDemonHunter") return f({g1, p1, y4});
    if (n == "Active_ElfThunderTanker") return f({g2, d(), y4});
    if (OneOf(n, {"Active_Paladin", "Active_Priest"})) return f({g1, y4});
    if (OneOf(n, {"Active_ElfHealer", "Active_OrcThrow", "Active_UndeadMageHero", "Active_Rogue",
                  "Active_ElfArcherHero", "Active_SkeletonWarrior", "Active_HumanFireMage"}))
        return f({d(), y4});
    if (n == "Active_OrcWarlock") return f({g1, g3, g2, y4});
    if (n == "Passive_ElfArcherHero") return f({y4, g1, d()});
    if (n == "Passive_ElfDemonHunter") return f({y4, g2, d()});
    if (n == "Passive_HumanFireMage") return f({y4, d(), g2});
    if (OneOf(n, {"Passive_ElfThunderTanker", "Passive_OrcThrow"})) return f({y4, g2, p1});
    if (OneOf(n, {"Passive_UndeadLichKing", "Passive_OrcWarlock"})) return f({y4, g2});
    if (OneOf(n, {"Passive_OrcKing", "Passive_Paladin", "Passive_Priest"})) return f({y4, d()});
    if (OneOf(n, {"Passive_SkeletonWarrior", "Passive_Hunter", "Passive_ElfHealer"})) return f({y4, g1});
    if (OneOf(n, {"Passive_UndeadMageHero", "Passive_Rogue", "Passive_UndeadSilvanas"})) return f({p1});
    return r.desc;
}

std::string CardManager::RaceDesc(const CardData& r, int lv) const {
    const std::string t = engine::Localization::Get(r.cardname);
    const std::string& n = r.cardname;
    auto f = [&](std::initializer_list<std::string> args) { return engine::Localization::Format(t, args); };
    auto num = [](float v) { return NumberFormat::G(v); };
    // The card's own name serves as the way to look up. The second part of the result is added to
    // the table value: value2 10 and a looked-up 5 make a sum of 15.
    const float owned = GetEquipedCardDataByWay(n).second;
    const float sum = r.value2 + owned;
    if (OneOf(n, {"RAH0", "RAO0"})) return f({num(r.value1), num(sum), num(r.value4)});
    // The hundredth is taken in double, so that 15 prints as 0.15.
    if (n == "RAU0") return f({num(r.value1), NumberFormat::G(static_cast<double>(sum) * 0.01), num(r.value4)});
    if (n == "RAE0") return f({num(sum), num(r.value4)});
    // These cards have a base that level 1 shows unchanged: value2 10, perlevel1 5 and lv 3 give
    // 10 + 5 * 2 = 20. The group below has no base, so the same step and level give 5 * 3 = 15.
    if (OneOf(n, {"RAE2", "RAE3", "RAH2", "RAH3", "RAO3", "RAO4", "RAU3", "RAU4"}))
        return f({num(r.value2 + r.perlevel1 * static_cast<float>(lv - 1))});
    if (OneOf(n, {"RAE1", "RAE4", "RAH1", "RAH4", "RAO1", "RAO2", "RAU1", "RAU2"}))
        return f({num(r.perlevel1 * static_cast<float>(lv))});
    return r.desc;
}

std::string CardManager::GetCardGeneralStatsValue(const CardData& row, int lv) const {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    // The stat is named by `cardname` here, while the two builders below read it from
    // `valuestring`. A name that is no stat, or a stat without data, ends in an empty text.
    const auto stat = engine::EnumFromName<UnitStatsType>(row.cardname);
    const StatsData* stats = hub && stat ? hub->GetStatsData(*stat) : nullptr;
    if (!stats) return {};
    float v = stats->cardinitvalue + stats->cardupgradevalue * static_cast<float>(lv - 1);
    // The cap holds only for stats marked `ismax`: a start of 10 and a step of 5 reach 20 at lv 3,
    // which a maxvalue of 18 cuts to 18.
    if (stats->ismax && v > stats->maxvalue) v = stats->maxvalue;
    return Green(stats->ispercent ? NumberFormat::F(v, 1) + "%" : NumberFormat::F(v, 0));
}

std::string CardManager::GetGeneralStats(const CardData& row, int lv, float factor) const {
    if (row.valueway != "GeneralStats" && row.valueway != "GlobalStats") return {};
    // `factor` touches only the per-level part of a "PlayerCard": perlevel1 4, perlevel2 3, lv 3
    // and factor 2 give 4 + 3 * 2 * 2 = 16. Other groups ignore it and give 4 * 3 = 12.
    const float v = row.cardgroup == "PlayerCard"
                        ? row.perlevel1 + row.perlevel2 * static_cast<float>(lv - 1) * factor
                        : row.perlevel1 * static_cast<float>(lv);
    const auto stat = engine::EnumFromName<UnitStatsType>(row.valuestring);
    if (!stat || *stat == UnitStatsType::Dummy255) return {};
    const int number = static_cast<int>(*stat);
    // The term key is built from the enum number, for example "Stats7" for number 7, so
    // renumbering UnitStatsType would attach the wrong names to the values.
    std::string text = engine::Localization::Get("Stats" + std::to_string(number)) + " +" + G(v);
    if (IsPercentStat(number)) text += "%";
    return text;
}

std::string CardManager::GetGeneralStatsValue(const CardData& row, int lv) const {
    if (row.valueway != "GeneralStatsValue") return {};
    const auto stat = engine::EnumFromName<UnitStatsType>(row.valuestring);
    if (!stat || *stat == UnitStatsType::Dummy255) return {};
    // The second part names a base attribute in `valuestring2`; no bonus is drawn from it.
    std::string text = engine::Localization::Format(engine::Localization::Get(row.cardname),
                                                    {G(row.perlevel1 * static_cast<float>(lv))}) +
                       "+" + Green("0");
    if (IsPercentStat(static_cast<int>(*stat))) text += "%";
    return text;
}
