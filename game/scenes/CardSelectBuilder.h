#pragma once

class CardManager;
namespace engine {
class Transform;
}

// Makes the offer panel of the card manager on the home panel, over its controls, hidden:
// a window standing the offered faces side by side in the upper middle of the lobby, clear
// of the HUD's card, the currency bar and the home's row of play, unit, item and upgrade
// buttons, so the game goes on while an offer waits. It covers the home's level-card row
// and its shortcuts to panels that the tabs open too; panels opened over the home cover it.
//
//   CardSelect          the window (the card manager's selectPanel)
//     Icon              the offer's icon (cardHolderIcon)
//     Title             the offer's title (cardHolderText)
//     Desc              the points left in the slot (desc)
//     CardHolder        the parent of the offered card faces (cardHolder), three in a row
//
// The card manager makes the faces from the lobby's card face (CardFaceBuilder). The back
// key closes the panel. While a battle is in play the home is hidden: the in-run offer then
// shows at the same place on the battle layout (`field`), Canvas/Panels/PanelPlay/CardSelect.
class CardSelectBuilder {
public:
    static void Build(CardManager* cards, engine::Transform* home, engine::Transform* field);
};
