/*
 * Starts worker channels and tracks them twice: owned_ keeps each object alive, while named_ and
 * groups_ hold plain pointers for lookup. Closing takes the pointer out of its map and asks the
 * worker to stop; the object stays in owned_ until a later start finds it stopped, or until the
 * helper is destroyed. So a channel pointer must not be used once its channel was closed and
 * another one is opened.
 */
#include "app/worker/HelperThread.h"

#include <algorithm>

#include "framework/lw/base/http/FileDownload.h"

namespace {

/// Real time: at the end no frame moves the engine's clock, which tests and fixed steps keep still.
constexpr std::chrono::seconds kGraceAtEnd{1};

}  // namespace

std::unique_ptr<ThreadChannel> ThreadFactory::createThreadChannel(ThreadChannelType type, const std::string& name,
                                                                  const std::string& groupName) const {
    switch (type) {
        case TCT_DOWNLOAD: return std::make_unique<DownloadThreadChannel>(name, groupName);
        case TCT_PATHFINDING: return std::make_unique<PathFindingThreadChannel>(name, groupName);
        default: return std::make_unique<ThreadChannel>(name, groupName);
    }
}

HelperThread::~HelperThread() {
    // All are told first, so that they wind down side by side and share the one deadline: ten
    // channels get one second together, not ten.
    for (const auto& channel : owned_) channel->stop();
    const auto deadline = std::chrono::steady_clock::now() + kGraceAtEnd;
    const bool haveEnded =
        std::ranges::all_of(owned_, [deadline](const auto& channel) { return channel->joinUntil(deadline); });
    if (haveEnded) return;
    // Stays in scope until the joins below are over. Every channel is interrupted before the first
    // join, so none goes on with its queue while another is waited for.
    const TransferInterruption interruption;
    for (const auto& channel : owned_) channel->interrupt();
    for (const auto& channel : owned_) channel->join();
}

ThreadChannel* HelperThread::openChannel(ThreadChannelType type, const std::string& name) {
    ThreadChannel* channel = startChannel(type, name, "");
    named_.try_emplace(name, channel);
    return channel;
}

void HelperThread::openChannelGroup(ThreadChannelType type, const std::string& groupName, int count) {
    if (groups_.contains(groupName)) return;
    // The map entry appears with the first channel, so a count of 0 or less leaves no group, and a
    // later call can still create it.
    for (int i = 0; i < count; ++i) groups_[groupName].push_back(startChannel(type, "", groupName));
}

ThreadChannel* HelperThread::getChannel(const std::string& name) const {
    const auto found = named_.find(name);
    return found == named_.end() ? nullptr : found->second;
}

ThreadChannel* HelperThread::getIdleChannelFromGroup(const std::string& groupName) const {
    const auto group = groups_.find(groupName);
    if (group == groups_.end()) return nullptr;
    for (ThreadChannel* channel : group->second) {
        if (channel->getState() == ThreadChannel::kWaiting) return channel;
    }
    return nullptr;
}

void HelperThread::closeChannel(const std::string& name) {
    if (const auto entry = named_.extract(name)) entry.mapped()->stop();
}

void HelperThread::closeChannelGroup(const std::string& groupName) {
    const auto group = groups_.extract(groupName);
    if (!group) return;
    for (ThreadChannel* channel : group.mapped()) channel->stop();
}

void HelperThread::closeAllChannel() {
    while (!named_.empty()) closeChannel(named_.begin()->first);
}

void HelperThread::closeAllChannelGroups() {
    while (!groups_.empty()) closeChannelGroup(groups_.begin()->first);
}

void HelperThread::dofile(const std::string& path) {
    for (ThreadChannel* channel : listedChannels()) channel->dofile(path);
}

void HelperThread::dofileRaw(const std::string& path) {
    for (ThreadChannel* channel : listedChannels()) channel->dofileRaw(path);
}

ThreadChannel* HelperThread::startChannel(ThreadChannelType type, const std::string& name,
                                          const std::string& groupName) {
    for (std::unique_ptr<ThreadChannel>& channel : owned_) {
        if (channel->getState() != ThreadChannel::kStopped) continue;
        // The worker marks itself stopped just before its function returns, so this wait is short.
        // Emptied slots are erased after the loop, which must not change the vector it walks.
        channel->join();
        channel.reset();
    }
    std::erase(owned_, nullptr);

    owned_.push_back(ThreadFactory::sharedManager()->createThreadChannel(type, name, groupName));
    ThreadChannel* started = owned_.back().get();
    started->start();
    return started;
}

// Closed channels, and those whose name was already taken, are in neither map and so get no file.
std::vector<ThreadChannel*> HelperThread::listedChannels() const {
    std::vector<ThreadChannel*> channels;
    for (const auto& [name, channel] : named_) channels.push_back(channel);
    for (const auto& [name, group] : groups_) channels.insert(channels.end(), group.begin(), group.end());
    return channels;
}
