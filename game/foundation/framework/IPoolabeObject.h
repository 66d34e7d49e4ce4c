#pragma once

namespace Kov {

// An object that lives in a pool: OnPull runs when it is taken out, OnPush when it is given
// back.
class IPoolabeObject {
public:
    virtual ~IPoolabeObject() = default;
    virtual void OnPull() = 0;
    virtual void OnPush() = 0;
};

}  // namespace Kov
