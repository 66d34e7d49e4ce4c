/*
 * Defines an offer row in which a price stands beside count columns for what the offer can grant.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// One shop offer: its price and what it grants. Key: `name`.
#define SHOP_COLUMNS(X)                             \
    X(std::string, name, Name)                      \
    X(std::string, desckey, Desckey)                \
    X(std::string, shoptype, Shoptype)              \
    X(int, pricedollor, Pricedollor)                \
    X(float, discount, Discount)                    \
    X(float, totalvalue, Totalvalue)                \
    X(int, gem, Gem)                                \
    X(int, ruby, Ruby)                              \
    X(int, steel, Steel)                            \
    X(int, ticket, Ticket)                          \
    X(int, contact, Contact)                        \
    X(int, masterypoint, Masterypoint)              \
    X(int, statpoint, Statpoint)                    \
    X(int, chest1, Chest1)                          \
    X(int, chest2, Chest2)                          \
    X(int, chest3, Chest3)                          \
    X(int, chest4, Chest4)                          \
    X(int, chest5, Chest5)                          \
    X(int, cardpoint, Cardpoint)                    \
    X(std::vector<std::string>, itemlist, Itemlist) \
    X(std::string, adddesckey, Adddesckey)          \
    X(int, pervalue, Pervalue)
// One row can fill several count columns at once, so code that grants an offer has to look at all
// of them and at `itemlist`. The counts and `pricedollor` are whole numbers, so a price with a
// fraction does not fit; `discount` and `totalvalue` are float.
ENGINE_KEYED_TABLE_ROW(ShopData, SHOP_COLUMNS, name)

using Shop = engine::DataTable<ShopData>;
