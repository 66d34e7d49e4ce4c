#pragma once

// A unit's attributes: STR gives base damage, CON base HP, DEX adds to the attack-speed
// percent and WIS to the cooldown percent; INT has no effect. The last three are the base
// move speed and ranges in world units.
struct UnitStateBase {
    float STR = 0.0f;
    float DEX = 0.0f;
    float CON = 0.0f;
    float INT = 0.0f;
    float WIS = 0.0f;
    float moveSpeed = 0.0f;
    float attackRange = 0.0f;
    float detectRange = 0.0f;

    // The five attributes to 0; move speed and ranges keep their values.
    void Init() { STR = DEX = CON = INT = WIS = 0.0f; }

    // Copies all eight fields.
    void CopyTo(UnitStateBase& destination) const { destination = *this; }

    friend UnitStateBase operator+(const UnitStateBase& a, const UnitStateBase& b) {
        UnitStateBase s;
        s.STR = a.STR + b.STR;
        s.DEX = a.DEX + b.DEX;
        s.CON = a.CON + b.CON;
        s.INT = a.INT + b.INT;
        s.WIS = a.WIS + b.WIS;
        s.moveSpeed = a.moveSpeed + b.moveSpeed;
        s.attackRange = a.attackRange + b.attackRange;
        s.detectRange = a.detectRange + b.detectRange;
        return s;
    }
};
