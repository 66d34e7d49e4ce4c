/*
 * Builds one job's part of the mastery tree from the card table. InitSkillPanel first refreshes
 * the held weapon and combat types, then walks a fixed table of sections, empties their tiers,
 * makes slots for the matching cards and lets each filled section's tiers evaluate themselves. A
 * slot's click reads its tier's state at that moment and opens the detail popup through the card
 * manager.
 */
#include "game/cards/MasteryGroup.h"

#include <array>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/MasteryCheck.h"
#include "game/cards/MasteryControl.h"
#include "game/cards/MasterySlot.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"

namespace {

// Which key of a row ties it to the group, and what it is matched against.
enum class Key { Group2, Group3 };
// The group's own job key, the held weapon start's name, or the held basic select's combat type.
enum class Match { MasteryType, WeaponType, CombatType };

// The field is a pointer to a member, so one constant table serves every group instance;
// InitSkillPanel applies it to its own object.
struct Section {
    engine::Ref<engine::Transform> MasteryGroup::*field;
    const char* name;  // the section's field name, for the logs
    const char* cardgroup;
    Key key;
    Match match;
    int max;
    bool isOnly;
    bool firstOnly;  // only the first matching row
};

// The order matters: sections are filled and evaluated from first to last, so a tier whose parent
// lies in an earlier section finds that parent's isMax already computed.
constexpr std::array<Section, 7> kSections{{
    {&MasteryGroup::jopCardSlots, "jopCardSlots", "JobCard", Key::Group2, Match::MasteryType, 1, true, true},
    {&MasteryGroup::weaponCardSlots, "weaponCardSlots", "WeaponCard", Key::Group3, Match::MasteryType, 3, false, false},
    {&MasteryGroup::weaponStartSlots, "weaponStartSlots", "WeaponStart", Key::Group3, Match::MasteryType, 1, true, false},
    {&MasteryGroup::waponMasterySlots, "waponMasterySlots", "WeaponMastery", Key::Group3, Match::WeaponType, 3, false,
     false},
    {&MasteryGroup::weaponBasicSelectSlots, "weaponBasicSelectSlots", "WeaponBasicSelect", Key::Group3,
     Match::WeaponType, 1, true, false},
    {&MasteryGroup::weaponBasicSlots, "weaponBasicSlots", "WeaponBasic", Key::Group2, Match::CombatType, 3, false,
     false},
    {&MasteryGroup::classCardSlots, "classCardSlots", "ClassCard", Key::Group2, Match::CombatType, 1, true, false},
}};

// The tiers of a section, in child order (children without a MasteryCheck, such as a
// caption, are not tiers).
template <class F>
void ForEachTier(engine::Transform& section, F f) {
    for (int i = 0; i < section.childCount(); ++i) {
        if (auto* tier = section.GetChild(i)->gameObject()->GetComponent<MasteryCheck>()) f(*tier);
    }
}

// Tier `index` of the section, or null when it has no such tier.
MasteryCheck* TierAt(engine::Transform& section, int index, int& tiers) {
    MasteryCheck* found = nullptr;
    tiers = 0;
    ForEachTier(section, [&](MasteryCheck& tier) {
        // Counting goes on after the match, so the caller gets the full number of tiers for its
        // error message.
        if (tiers++ == index) found = &tier;
    });
    return found;
}

}  // namespace

void MasteryGroup::CheckMasteryType() {
    if (masteryControl) masteryControl->Init();
    // Cleared before the early return, so a group with nothing held ends up with empty types,
    // which hides the sections matched against them.
    weaponType.clear();
    combatType.clear();
    const SaveManager* save = SaveManager::instance.get();
    const CardManager* cards = CardManager::instance.get();
    if (!save || !cards) return;
    const auto& held = save->equippedInfo.masteryCardList;
    if (const CardInfo* start = CardManager::FirstHeldMastery(held, "WeaponStart")) {
        if (const CardData* row = cards->GetCardData(start->cardName)) weaponType = row->cardname;
    }
    if (const CardInfo* select = CardManager::FirstHeldMastery(held, "WeaponBasicSelect")) {
        // The two types come from different columns: the weapon type is the card's own name, the
        // combat type is the second group key of its row.
        if (const CardData* row = cards->GetCardData(select->cardName)) combatType = row->cardgroup2;
    }
}

void MasteryGroup::InitSkillPanel() {
    CheckMasteryType();
    for (const Section& s : kSections) {
        engine::Transform* section = (this->*s.field).get();
        if (!section) continue;
        ForEachTier(*section, [&](MasteryCheck& tier) {
            engine::Transform& root = tier.transform();
            // Runs from the last child down, so the indexes still to visit stay valid even if a
            // child leaves the list at once.
            for (int i = root.childCount() - 1; i >= 0; --i) engine::Object::Destroy(root.GetChild(i)->gameObject());
            tier.childMastery.clear();
            tier.isOnly = s.isOnly;
        });
        // The text a row's key must equal. With "WeaponMastery", for example, a row fits when its
        // cardgroup3 is the name of the held weapon start.
        const std::string& wanted = s.match == Match::MasteryType ? masteryType
                                    : s.match == Match::WeaponType ? weaponType
                                                                   : combatType;
        const bool shown = !wanted.empty();
        section->gameObject()->SetActive(shown);
        if (!shown) continue;
        // The class cards need both a weapon and a combat type: shown and left empty otherwise.
        if (s.field == &MasteryGroup::classCardSlots && weaponType.empty()) continue;
        if (cardDB) {
            for (const CardData& row : cardDB->dataArray) {
                if (row.cardgroup != s.cardgroup) continue;
                if ((s.key == Key::Group2 ? row.cardgroup2 : row.cardgroup3) != wanted) continue;
                // The weight is the zero-based tier: 0 goes to the first tier, 2 to the third. A
                // row with a negative weight gets no slot and no error.
                if (row.weight >= 0) {
                    int tiers = 0;
                    if (MasteryCheck* tier = TierAt(*section, row.weight, tiers)) {
                        MakeSlot(row, *tier, s.max, "Mastery");
                    } else {
                        engine::Debug::LogError("The mastery card " + row.cardname + " names tier " +
                                                std::to_string(row.weight) + " of " + s.name + " in the " + masteryType +
                                                " group, which has " + std::to_string(tiers) + "; it is left out.");
                    }
                }
                // Ends the scan at the first matching row even when that row produced no slot.
                if (s.firstOnly) break;
            }
        }
        // Has to wait until all slots of the section exist, since a tier's isMax comes from them.
        // Going in child order also settles an earlier tier before a later one that has it as
        // parent.
        ForEachTier(*section, [](MasteryCheck& tier) { tier.CheckMastery(); });
    }
}

void MasteryGroup::MakeSlot(const CardData& card, MasteryCheck& tier, int max, const std::string& type) {
    engine::GameObject* go = engine::Instantiate(masterySlot, &tier.transform());
    if (!go) {
        engine::Debug::LogError("The " + masteryType + " mastery group has no slot template; " + card.cardname +
                                " is not shown.");
        return;
    }
    go->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    go->name = card.cardname;
    const CardManager* cards = CardManager::instance.get();
    // Level 0 stands for a missing card manager, so the label then reads "0/3" for a maximum of 3.
    const int lv = cards ? cards->GetMasteryInfo(card.cardname).cardLv : 0;
    engine::Transform& root = go->transform();
    if (root.childCount() > 0) {
        if (auto* icon = root.GetChild(0)->gameObject()->GetComponent<engine::Image>())
            icon->sprite = cards ? cards->GetImage(card.cardname) : nullptr;
    }
    // The card's name beside its icon, so the pictures need no guessing.
    if (root.childCount() > 1) {
        if (auto* name = root.GetChild(1)->gameObject()->GetComponent<engine::Text>())
            Utility::SetLocalizeTerm("Name" + card.cardname, name);
    }
    if (root.childCount() > 2) {
        if (auto* label = root.GetChild(2)->gameObject()->GetComponent<engine::Text>())
            label->text = std::to_string(lv) + "/" + std::to_string(max);
    }
    auto* slot = go->GetComponent<MasterySlot>();
    if (!slot) slot = go->AddComponent<MasterySlot>();
    // Points into the card table instead of copying the row, so the table's rows must stay in
    // place while the slot lives.
    slot->masteryData = &card;
    slot->masteryName = card.cardname;
    slot->maxCount = max;
    // This text selects the list MasterySlot::IsMax looks in; "Mastery" makes it use the same
    // level as the label above.
    slot->masteryType = type;
    // Joining the tier's list is what makes the slot count in CheckMastery and CheckOnly.
    tier.childMastery.emplace_back(slot);
    if (auto* button = go->GetComponent<engine::Button>()) {
        engine::Ref<MasteryGroup> self(this);
        engine::Ref<MasteryCheck> at(&tier);
        const CardInfo info{card.cardname, "", lv, 0, 0};
        // The level and maximum are fixed when the slot is built, so a changed level needs a
        // rebuild to reach the popup. Whether points may be spent is read at the click instead,
        // because the tiers are evaluated only after their slots are made; a tier that is gone
        // counts as closed.
        button->onClick.AddListener([self, at, info, max] {
            if (self) self->OnClickCardIcon(info, max, at && at->isCanUpgrade);
        });
    }
}

void MasteryGroup::OnClickCardIcon(const CardInfo& card, int max, bool isCan) {
    if (CardManager* cards = CardManager::instance.get()) cards->OpenCardMasteryIcon(card, this, max, false, isCan);
}
