#pragma once

class CardManager;
namespace engine {
class Transform;
}

// Makes the card detail popup of the card manager on the lobby canvas, over everything
// but the messages, hidden: a shade over the lobby and a window holding one card face
// and the popup's buttons.
//
//   CardPopup           the shade (the card manager's cardPanel)
//     Window
//       MasteryBg       the mastery form's backdrop (masteryBg), hidden
//       CardSlot        the face (cardInfo)
//       BtnReset        the skill reset (resetBtn), hidden
//       BtnEquip        the skill equip (skillEquipBtn), hidden
//       BtnUpgrade      the skill upgrade (skillUpgradeBtn), hidden
//       MasteryBtn      the mastery form's BtnMinus and BtnPlus (masteryBtn), hidden
//       BtnClose        closes the popup
//
// The back key closes it too.
class CardPopupBuilder {
public:
    static void Build(CardManager* cards, engine::Transform* canvas);
};
