// A list of observers of one kind of event: several views (a window and the
// console at once) can follow one model. Adding returns a subscription that
// removes the observer when it goes, so no observer outlives its callback's
// owner; a subscription that outlives the list does nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace common {

class TSubscription {
  public:
    TSubscription() = default;
    explicit TSubscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    ~TSubscription() { Reset(); }
    TSubscription(TSubscription&& other) noexcept : remove_(std::exchange(other.remove_, {})) {}
    TSubscription& operator=(TSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, {});
        }
        return *this;
    }
    TSubscription(const TSubscription&) = delete;
    TSubscription& operator=(const TSubscription&) = delete;

    void Reset() {
        if (remove_) std::exchange(remove_, {})();
    }

  private:
    std::function<void()> remove_;
};

template <typename... Args> class TObservers {
  public:
    using TCallback = std::function<void(Args...)>;

    [[nodiscard]] TSubscription Add(TCallback callback) {
        const uint64_t id = nextId_++;
        entries_->push_back({id, std::make_shared<TCallback>(std::move(callback))});
        std::weak_ptr<std::vector<TEntry>> list = entries_;
        return TSubscription([list, id] {
            if (auto entries = list.lock())
                std::erase_if(*entries, [id](const TEntry& e) { return e.Id == id; });
        });
    }

    // Calls every observer present when the call starts; one removed by an
    // earlier observer of the same call is skipped.
    void Notify(Args... args) const {
        if (entries_->empty()) return;
        const std::vector<TEntry> current = *entries_;
        for (const TEntry& entry : current) {
            const bool present = std::any_of(entries_->begin(), entries_->end(),
                                             [&](const TEntry& e) { return e.Id == entry.Id; });
            if (present) (*entry.Callback)(args...);
        }
    }

    size_t Count() const { return entries_->size(); }

  private:
    struct TEntry {
        uint64_t Id;
        std::shared_ptr<TCallback> Callback;
    };
    std::shared_ptr<std::vector<TEntry>> entries_ = std::make_shared<std::vector<TEntry>>();
    uint64_t nextId_ = 1;
};

} // namespace common
