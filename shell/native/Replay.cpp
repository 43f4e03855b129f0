/*
 * Reads a script of input events and hands them out as their frames come due. load takes each line
 * apart as a frame number, a verb and the verb's arguments, and throws at the first line that does
 * not fit, so no partly read replay is returned. takeDue then empties the map from its front, so
 * an event is delivered once.
 */
#include "Replay.h"

#include <fstream>
#include <sstream>

#include "Options.h"
#include "ParseNumber.h"

namespace shell {
namespace {

using engine::TouchPhase;
using Kind = Event::Kind;

template <class Number>
std::optional<Number> readNumber(std::istream& line) {
    // At the end of the line the word stays empty, which parseNumber refuses, so a missing number
    // and a malformed one fail alike.
    std::string word;
    line >> word;
    return parseNumber<Number>(word);
}

std::optional<Event> readEvent(std::istream& line) {
    static const std::map<std::string, Event> kVerbs = {
        {"down", {.kind = Kind::kTouch, .phase = TouchPhase::kBegan}},
        {"move", {.kind = Kind::kTouch, .phase = TouchPhase::kMoved}},
        {"up", {.kind = Kind::kTouch, .phase = TouchPhase::kEnded}},
        {"cancel", {.kind = Kind::kTouch, .phase = TouchPhase::kCancelled}},
        {"text", {.kind = Kind::kText}},
        {"enter", {.kind = Kind::kText, .text = "\n"}},
        {"backspace", {.kind = Kind::kBackspace}},
        {"background", {.kind = Kind::kBackground}},
        {"foreground", {.kind = Kind::kForeground}},
        {"lose-context", {.kind = Kind::kLoseContext}},
    };
    std::string verb;
    line >> verb;
    if (!kVerbs.contains(verb)) return std::nullopt;
    Event event = kVerbs.at(verb);
    // ignore drops the one separator after the verb, and the rest of the line is kept with its
    // spaces. A text verb with nothing behind it is refused.
    if (verb == "text" && !std::getline(line.ignore(), event.text)) return std::nullopt;
    if (event.kind == Kind::kTouch) {
        const auto finger = readNumber<int>(line);
        const auto x = readNumber<float>(line);
        const auto y = readNumber<float>(line);
        if (!finger || !x || !y) return std::nullopt;
        event.finger = *finger;
        event.x = *x;
        event.y = *y;
    }
    if (std::string surplus; line >> surplus) return std::nullopt;
    return event;
}

}  // namespace

Replay Replay::load(const std::string& path) {
    std::ifstream file(path);
    Replay replay;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        if (text.ends_with('\r')) text.pop_back();
        std::istringstream line(text);
        if ((line >> std::ws).eof() || line.peek() == '#') continue;
        // An unsigned type makes the parse refuse a minus sign, and its whole range fits the map's
        // signed 64-bit key.
        const auto frame = readNumber<uint32_t>(line);
        const auto event = readEvent(line);
        if (!frame || !event) throw UsageError(path + ":" + std::to_string(number) + ": not an event; see --help");
        replay.events_.emplace(*frame, *event);
    }
    // A file that did not open fails the first read without reaching its end, so this one check
    // covers it along with a read error. An empty file passes and gives an empty replay.
    if (!file.eof()) throw UsageError("cannot read " + path);
    return replay;
}

std::vector<Event> Replay::takeDue(int64_t frame) {
    std::vector<Event> due;
    // With events at frames 3, 3 and 5, takeDue(4) returns the first two and leaves the third.
    // Comparing with <= also picks up events whose frame number was passed over.
    while (!events_.empty() && events_.begin()->first <= frame) {
        due.push_back(std::move(events_.extract(events_.begin()).mapped()));
    }
    return due;
}

}  // namespace shell
