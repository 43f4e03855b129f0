#include "engine/core/Trackable.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

/// Keeps tokens side by side in blocks, so that checking the tokens of many objects in turn, as a script's loop over
/// its sprites does, reads a few cache lines rather than one for each object. A block is kept once made.
class TokenStore {
public:
    static constexpr size_t kSlotsPerBlock = 512;

    void* take() {
#ifdef __SANITIZE_ADDRESS__
        // The address sanitizer then still sees a token used after its last holder let go.
        return ::operator new(kTokenSize);
#else
        const std::lock_guard lock(mutex_);
        if (!free_) grow();
        Slot* slot = free_;
        free_ = slot->next;
        return slot;
#endif
    }

    void give(void* token) {
#ifdef __SANITIZE_ADDRESS__
        ::operator delete(token);
#else
        const std::lock_guard lock(mutex_);
        auto* slot = static_cast<Slot*>(token);
        slot->next = free_;
        free_ = slot;
#endif
    }

private:
    static constexpr size_t kTokenSize = sizeof(Trackable::Token);

    union Slot {
        Slot* next;
        alignas(Trackable::Token) std::byte token[kTokenSize];
    };

    /// The new block's slots are handed out in the order of their addresses.
    void grow() {
        Slot* block = blocks_.emplace_back(std::make_unique<Slot[]>(kSlotsPerBlock)).get();
        for (size_t slot = kSlotsPerBlock; slot-- > 0;) {
            block[slot].next = free_;
            free_ = &block[slot];
        }
    }

    std::mutex mutex_;
    Slot* free_ = nullptr;
    std::vector<std::unique_ptr<Slot[]>> blocks_;
};

TokenStore& tokenStore() {
    return immortal<TokenStore>();
}

}  // namespace

void Trackable::Token::drop() {
    if (holders_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    this->~Token();
    tokenStore().give(this);
}

Trackable::~Trackable() {
    expireWeakReferences();
}

Trackable::Token& Trackable::token() const {
    Token* current = token_.load(std::memory_order_acquire);
    if (current) return *current;
    Token* fresh = new (tokenStore().take()) Token();
    if (token_.compare_exchange_strong(current, fresh, std::memory_order_acq_rel)) return *fresh;
    fresh->~Token();
    tokenStore().give(fresh);
    return *current;
}

void Trackable::expireWeakReferences() {
    Token* token = token_.exchange(nullptr, std::memory_order_acq_rel);
    if (!token) return;
    token->alive_.store(false, std::memory_order_release);
    token->drop();
}

}  // namespace engine
