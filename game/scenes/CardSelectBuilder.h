#pragma once

class CardManager;
namespace engine {
class Transform;
}

// Makes the offer panel of the card manager on the lobby canvas, over the panels and the
// HUD and under the popups, hidden: a window in the band under the currency bar, clear of
// the panels' controls (the unit panel's close button included), so they stay free while
// an offer waits.
//
//   CardSelect          the window (the card manager's selectPanel)
//     Icon              the offer's icon (cardHolderIcon)
//     Title             the offer's title (cardHolderText)
//     Desc              the points left in the slot (desc)
//     CardHolder        the parent of the offered card faces (cardHolder)
//
// The back key closes it.
class CardSelectBuilder {
public:
    static void Build(CardManager* cards, engine::Transform* canvas);
};
