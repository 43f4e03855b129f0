#include "toolkit/core/CCValue.h"

#include <unordered_map>

#include "engine/core/Immortal.h"
#include "engine/core/RefPtr.h"

namespace CCGUI {
namespace {

auto& unreadValues() {
    return engine::immortal<std::unordered_map<const CCValue*, engine::RefPtr<CCValue>>>();
}

}  // namespace

template <class Kind>
std::optional<Kind> CCValue::take() {
    if (values_.empty()) return std::nullopt;
    std::optional<Kind> taken;
    if (Kind* value = std::get_if<Kind>(&values_.front())) taken = std::move(*value);
    values_.pop_front();
    if (values_.empty()) unreadValues().erase(engine::RefPtr(this).autoreleased());
    return taken;
}

CCValue* CCValue::make() {
    const auto value = engine::makeRef<CCValue>();
    return unreadValues()[value] = value;
}

void CCValue::releaseUnread() {
    unreadValues().clear();
}

int32_t CCValue::getInt() {
    return take<int32_t>().value_or(0);
}

bool CCValue::getBool() {
    return take<bool>().value_or(false);
}

double CCValue::getNumber() {
    return take<double>().value_or(0);
}

std::optional<std::string> CCValue::getString() {
    return take<std::string>();
}

}  // namespace CCGUI
