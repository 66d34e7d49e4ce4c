#pragma once

class CardManager;
class SaveManager;
namespace engine {
class Transform;
}

// Makes the mastery screen under `panels` (hidden) and, on `home`, the button that opens it:
//
//   PanelMastery            PanelBase and MasteryControl; Title, BtnReset (priced), BtnClose
//     Warrior, Rogue, Mage  one MasteryGroup each (masteryType the same name), a Caption, and
//                           its seven sections, each with its tiers Tier0 ... (a MasteryCheck
//                           each) and a Caption after them:
//       jopCardSlots            Tier0
//       weaponCardSlots         Tier0 Tier1 Tier2
//       weaponStartSlots        Tier0
//       waponMasterySlots       Tier0 Tier1
//       weaponBasicSelectSlots  Tier0
//       weaponBasicSlots        Tier0 Tier1
//       classCardSlots          Tier0
//         <card name>       a slot: Icon, Name, Level ("level/max"), its button
//   <home>/BtnMastery       opens PanelMastery
//
// Tier parents: the job's tier is the root; the weapon cards' tiers and the weapon start
// hang on it (the weapon-card tiers in a chain); the weapon-mastery tiers chain from the
// weapon start, as does the basic select; the basic tiers chain from the basic select and
// the class tier from the last basic tier.
class MasteryPanelBuilder {
public:
    static void Build(CardManager* cards, SaveManager* save, engine::Transform* panels, engine::Transform* home);
};
