#pragma once

class CardManager;
namespace engine {
class Transform;
}

// Makes the cards panel's content on the skill panel: a button per card group along the
// top and, under it, that group's card list (one shown at a time), each registered with
// the card manager so that closing an offer rebuilds them.
//
//   Groups/<key>        the group's button
//   CardList<key>       the list (a CardList, stringKey <key>)
//     GroupImage        the group's picture
//     Title             the group's name
//     Remain            the card points left
//     Cards             the icons, in rows of ten
//
// The groups: "Stats", "PlayerCard", "ClassCard", "Item" and "Character".
class CardListsBuilder {
public:
    static void Build(CardManager* cards, engine::Transform* panel);
};
