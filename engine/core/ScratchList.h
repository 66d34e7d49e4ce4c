#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// A list borrowed for the length of one call and kept for the next: a walk that needs a
// copy of what it walks (hooks may change the original) fills one of these instead of a
// fresh vector, so a warm program allocates nothing there. A walk that runs again inside
// itself borrows the next list of the stack. The elements are cleared when the borrow
// ends; the capacity stays. `Tag` gives each user its own stack.
template <class T, class Tag = void>
class ScratchList {
public:
    ScratchList() {
        auto& lists = Lists();
        if (lists.size() <= depth_) lists.push_back(std::make_unique<std::vector<T>>());
        list_ = lists[depth_++].get();
    }
    ~ScratchList() {
        list_->clear();
        --depth_;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() const { return *list_; }
    std::vector<T>* operator->() const { return list_; }

private:
    // Never freed: a borrow may still happen while statics are destroyed.
    static std::vector<std::unique_ptr<std::vector<T>>>& Lists() {
        static auto* lists = new std::vector<std::unique_ptr<std::vector<T>>>();
        return *lists;
    }
    static inline std::size_t depth_ = 0;
    std::vector<T>* list_ = nullptr;
};

}  // namespace engine
