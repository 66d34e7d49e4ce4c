#pragma once

#include <string>

#include "engine/io/Json.h"

// One owned (or offered) card: its name, group, level (0 = not owned), id and copies.
struct CardInfo {
    std::string cardName;
    std::string cardType;
    int cardLv = 0;
    int id = 0;
    int count = 0;
};

#define CARD_INFO_FIELDS(X) X(cardName) X(cardType) X(cardLv) X(id) X(count)
ENGINE_JSON_RECORD(CardInfo, CARD_INFO_FIELDS)
