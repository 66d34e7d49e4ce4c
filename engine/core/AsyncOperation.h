#pragma once

#include <memory>

#include "engine/co/WaitUntil.h"
#include "engine/core/Event.h"

namespace engine {

// A scene load in progress. Progress climbs to 0.9 and stops there while
// allowSceneActivation is false; activation then takes it to 1 and isDone.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

    // `co_await op->Wait()` resumes once the load is done.
    WaitUntil Wait() {
        std::weak_ptr<AsyncOperation> self = weak_from_this();
        return WaitUntil([self] {
            auto op = self.lock();
            return !op || op->isDone;
        });
    }
};

}  // namespace engine
