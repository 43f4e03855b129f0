#include "engine/core/Trackable.h"

#include <memory>

namespace engine {

void Trackable::Token::drop() {
    if (holders_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

Trackable::~Trackable() {
    expireWeakReferences();
}

Trackable::Token& Trackable::token() const {
    Token* current = token_.load(std::memory_order_acquire);
    if (current) return *current;
    auto fresh = std::make_unique<Token>();
    if (!token_.compare_exchange_strong(current, fresh.get(), std::memory_order_acq_rel)) return *current;
    return *fresh.release();
}

void Trackable::expireWeakReferences() {
    Token* token = token_.exchange(nullptr, std::memory_order_acq_rel);
    if (!token) return;
    token->alive_.store(false, std::memory_order_release);
    token->drop();
}

}  // namespace engine
