#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"

// What an offer needs to show: a plain card of every level-card and chest grade (an
// offer with nothing to draw does not open) and a face template with a holder.
struct OfferCards {
    Card table;
    engine::Template face{"Test/CardFace", [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create("CardFace", parent);
                              go->AddComponent<CardSlot>()->button = go->AddComponent<engine::Button>();
                              return go;
                          }};

    // Appends the plain cards to `cards` ("Offer" + group + grade, weight 1).
    static void AddTo(Card& cards) {
        for (int grade = 0; grade <= 4; ++grade) {
            for (const char* group : {"SelectCardPerLv", "SelectCard"}) {
                CardData row;
                row.cardname = std::string("Offer") + group + std::to_string(grade);
                row.key = row.cardname;
                row.cardgroup = group;
                row.cardgrade = grade;
                row.weight = 1;
                cards.dataArray.push_back(row);
            }
        }
    }
    // Gives the manager the face template and a holder under its offer panel; with
    // `ownTable`, also this table of plain cards.
    void Attach(CardManager* manager, bool ownTable) {
        if (ownTable) {
            AddTo(table);
            manager->cardDB = &table;
        }
        manager->cardSlot = &face;
        engine::Transform* panel = manager->selectPanel.get();
        manager->cardHolder = &engine::GameObject::Create("CardHolder", panel)->transform();
    }
};
