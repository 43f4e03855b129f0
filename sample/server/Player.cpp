/*
 * Plays the game for one client, keeping its cell and the villagers it can see between calls. The
 * greeting and the answer to a move both put the player's cell in the first message and then
 * append a message for each villager whose visibility changed. Messages that answer no request
 * carry serial 0.
 */
#include "Player.h"

#include <algorithm>
#include <cstdlib>

namespace sample {
namespace {

constexpr uint32_t kGreeting = 0x80010001;
constexpr uint32_t kMoveRequest = 0x00030005;
constexpr uint32_t kMoveResponse = 0x80030005;
constexpr uint32_t kAreaOfInterest = 0x80060002;

constexpr uint32_t kAccepted = 0;
constexpr uint32_t kRefused = 1;
constexpr uint32_t kCameIntoSight = 1;
constexpr uint32_t kWentOutOfSight = 2;

/// Ground that the server keeps players off, although their map shows it as open. Both corners belong to it.
constexpr Cell kForbiddenFrom = {20, 4};
constexpr Cell kForbiddenTo = {23, 7};
// Counted along the longer axis, so sight is a square. From 10,10 the Guide at 14,12 is 4 away and
// seen; the Smith at 30,16 is 20 away and is not.
constexpr int kSightInCells = 12;

struct Villager {
    uint32_t id = 0;
    Cell cell;
    const char* name = "";
};
constexpr Villager kVillagers[] = {{1001, {14, 12}, "Guide"}, {1002, {30, 16}, "Smith"}};

bool isForbidden(Cell cell) {
    return cell.x >= kForbiddenFrom.x && cell.x <= kForbiddenTo.x && cell.y >= kForbiddenFrom.y &&
           cell.y <= kForbiddenTo.y;
}

std::string cellBytes(Cell cell) {
    return littleEndian(cell.x, 2) + littleEndian(cell.y, 2);
}

}  // namespace

std::vector<Message> Player::greet() {
    std::vector<Message> messages = {{0, kGreeting, withLength("Welcome, traveller") + cellBytes(cell_)}};
    reportSights(messages);
    return messages;
}

std::vector<Message> Player::answer(const Message& request) {
    if (request.id != kMoveRequest) return {};
    // The move comes before the response is built, so the cell in it is where the player now
    // stands, even after a refusal.
    const uint32_t result = move(Reader(request.body)) ? kAccepted : kRefused;
    std::vector<Message> messages = {{request.serial, kMoveResponse, littleEndian(result, 4) + cellBytes(cell_)}};
    reportSights(messages);
    return messages;
}

/// Walks the cells up to the first that is refused.
bool Player::move(Reader request) {
    request.number(1);  // the flag
    request.number(4);  // the client's time
    for (uint32_t left = request.length(); left > 0; --left) {
        // A path has y before x, the reverse of cellBytes.
        const auto y = static_cast<int>(request.number(2));
        const auto x = static_cast<int>(request.number(2));
        // Checked before the cell is taken over, because numbers past the end read as 0. This also
        // stops a path whose stated length exceeds its data.
        if (!request.isWhole() || isForbidden({x, y})) return false;
        cell_ = {x, y};
    }
    // Matters for a path of no cells, where the loop has checked nothing.
    return request.isWhole();
}

void Player::reportSights(std::vector<Message>& messages) {
    for (const auto& [id, cell, name] : kVillagers) {
        const bool isNear = std::max(std::abs(cell.x - cell_.x), std::abs(cell.y - cell_.y)) <= kSightInCells;
        // insert reports a new id and erase a removed one, so a villager is announced only on
        // crossing the border of sight.
        const bool hasChanged = isNear ? inSight_.insert(id).second : inSight_.erase(id) > 0;
        if (!hasChanged) continue;
        const std::string change = littleEndian(isNear ? kCameIntoSight : kWentOutOfSight, 1);
        messages.push_back(
            {0, kAreaOfInterest,
             littleEndian(kAccepted, 4) + change + littleEndian(id, 4) + cellBytes(cell) + withLength(name)});
    }
}

}  // namespace sample
