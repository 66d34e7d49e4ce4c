/*
 * Holds one yes-or-no flag for each package or pass and registers them all as a JSON record. The
 * struct and the field list below it must be kept in step by hand.
 */
#pragma once

#include "engine/io/Json.h"

namespace save {

// Owned-package flags.
struct PurchaseInfo {
    // Each flag starts false, so a fresh record owns nothing.
    bool purchase_chest1 = false;
    bool purchase_chest2 = false;  // also the ad-free package
    bool purchase_chest3 = false;
    bool purchase_chest4 = false;
    bool purchase_chest5 = false;
    bool isSpeedPackage = false;
    bool warriorPackage = false;
    bool roguePackage = false;
    bool magePackage = false;
    bool hunterPackage = false;
    bool purchase_pass1 = false;
    bool purchase_pass2 = false;
    bool purchase_pass3 = false;
    bool purchase_pass4 = false;
    bool purchase_pass5 = false;
    bool purchase_pass6 = false;
    bool purchase_pass7 = false;
    bool purchase_pass8 = false;
    bool purchase_pass9 = false;
    bool purchase_pass10 = false;
    bool purchase_levelpass1 = false;
    bool purchase_levelpass2 = false;
    bool purchase_levelpass3 = false;
    bool isFirstPurchase = false;
};

// A flag added to the struct has to be added here as well: the record macro is given just the
// names in this list, and one left out would compile without any complaint.
#define PURCHASE_INFO_FIELDS(X)                                                                                    \
    X(purchase_chest1) X(purchase_chest2) X(purchase_chest3) X(purchase_chest4) X(purchase_chest5) X(isSpeedPackage) \
    X(warriorPackage) X(roguePackage) X(magePackage) X(hunterPackage) X(purchase_pass1) X(purchase_pass2)          \
    X(purchase_pass3) X(purchase_pass4) X(purchase_pass5) X(purchase_pass6) X(purchase_pass7) X(purchase_pass8)    \
    X(purchase_pass9) X(purchase_pass10) X(purchase_levelpass1) X(purchase_levelpass2) X(purchase_levelpass3)      \
    X(isFirstPurchase)
ENGINE_JSON_RECORD(PurchaseInfo, PURCHASE_INFO_FIELDS)

}  // namespace save
