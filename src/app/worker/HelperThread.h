#pragma once

#include <map>
#include <vector>

#include "app/worker/ThreadChannel.h"
#include "framework/lw/base/util/Singleton.h"

enum ThreadChannelType : int { TCT_DEFAULT = 0, TCT_DOWNLOAD = 1, TCT_PATHFINDING = 2 };

class ThreadFactory : public IManager<ThreadFactory> {
public:
    bool init() { return true; }
    void release() {}

    /// Not started. An unknown type makes a plain channel.
    std::unique_ptr<ThreadChannel> createThreadChannel(ThreadChannelType type, const std::string& name,
                                                       const std::string& groupName = "") const;
};

/// Owns the worker channels, and finds them by name and in groups. Closing one does not wait for it. Destroying the
/// helper lets them run what they have been given for a second; then it interrupts their scripts and their downloads,
/// and waits for them to end. GL thread only.
class HelperThread : public IManager<HelperThread>, public virtual engine::Trackable {
public:
    ~HelperThread() override;
    bool init() { return true; }
    void release() {}

    /// When the name is taken, the channel runs all the same, but cannot be found by it.
    ThreadChannel* openChannel(ThreadChannelType type, const std::string& name);
    /// Does nothing when the group exists.
    void openChannelGroup(ThreadChannelType type, const std::string& groupName, int count);

    ThreadChannel* getChannel(const std::string& name) const;
    /// The first one that waits for a command, or null. It stays idle until it is given one.
    ThreadChannel* getIdleChannelFromGroup(const std::string& groupName) const;

    void closeChannel(const std::string& name);
    void closeChannelGroup(const std::string& groupName);
    /// The named ones only.
    void closeAllChannel();
    void closeAllChannelGroups();

    /// In every named channel, by name, and then in every group's.
    void dofile(const std::string& path);
    void dofileRaw(const std::string& path);

private:
    ThreadChannel* startChannel(ThreadChannelType type, const std::string& name, const std::string& groupName);
    std::vector<ThreadChannel*> listedChannels() const;

    /// Closed ones too, until they have ended and the next one opens.
    std::vector<std::unique_ptr<ThreadChannel>> owned_;
    std::map<std::string, ThreadChannel*> named_;
    std::map<std::string, std::vector<ThreadChannel*>> groups_;
};
