#pragma once

class PanelController;
namespace engine {
class Transform;
}

// The potion buttons of the battle layout, on the play panel, and their manager:
//   Potions                   two rows of three at the bottom left, one button per potion
//                             kind from PotionCastleHP to PotionDemon
//     PotionCastleHP ...      named after its kind: its back takes the tap
//       Icons                 the first child: three pictures of the kind
//         Shade Picture Badge
//       CoolDown              the slider: full when ready, else the seconds since the last use
//       Count                 how many the player holds
// The manager (PotionManager) sits under the managers; each button makes the template
// "Potion/<kind>", and the battle start binds them.
class PotionButtonsBuilder {
public:
    static void Build(engine::Transform* managers, PanelController* panels);
};
