#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// Where the engine's GL calls are made.
///
/// The engine's thread records each call and goes on. While a frame is worked out, a render thread of the engine's
/// own borrows the context and makes the calls of the frame before, in the order they were recorded; when the frame
/// is done, the context is back where it was, with the frame before drawn. So the driver's work on one frame overlaps
/// the engine's work on the next, and the surface shows each frame one frame later. The first frame, the first
/// after a lost context, and one that waits for an answer once its picture has begun, are shown at once. Whatever reads
/// back from GL waits for every call before it, and so sees the latest frame.
///
/// Calls are made at once until a frame finds an EGL context current, whenever the caller is the render thread, and
/// for good when the render thread cannot be started.
/// A recorded call is kept as bytes: it may hold plain values only, and pointers to what `keep` copied.
class RenderThread {
public:
    /// Makes `call` after everything recorded before it.
    template <class Call>
    static void post(const Call& call);
    /// A copy of `size` bytes for the calls recorded next, which lasts until they have been made. Nothing may wait
    /// (`run`, `finish`, a new texture's name) between keeping and recording them.
    static const void* keep(const void* bytes, size_t size);
    /// Makes every recorded call, then runs `task` where the context is, and returns once it has. What `task` throws
    /// is thrown here.
    template <class Task>
    static void run(Task&& task);
    /// Returns once every recorded call has been made.
    static void finish();

    /// A frame begins: the render thread takes the context, when it is one that can move, and draws what was recorded.
    static void lendContext();
    /// The frame is worked out: the context comes back to the calling thread once the render thread is done with it.
    /// What was recorded meanwhile waits for the next frame.
    static void takeContextBack();
    /// Lends the context for as long as it lives.
    class Lending {
    public:
        Lending() { lendContext(); }
        ~Lending() { takeContextBack(); }
        Lending(const Lending&) = delete;
        Lending& operator=(const Lending&) = delete;
    };

    /// The frame's picture begins: should anything wait for an answer from here on, the calls before it draw part of
    /// this frame on the surface, and so the rest of it is drawn before the context comes back.
    static void beginPicture();

    /// Whether a picture has been drawn on the surface since this was last asked, at the end of a frame: after a frame
    /// drawn at once, the next one has none to show before it, and a double-buffered surface holds nothing drawn.
    static bool takeNewPicture();

    /// The engine has let go of everything it drew: what waits is made now, in the context that it was meant for, and
    /// the next frame, which may be drawn in another, is shown at once.
    static void letGo();

    /// The context was lost with everything in it: what was recorded for it is dropped, and the next frame is shown
    /// at once.
    static void discard();

    /// Whether the calls are recorded, rather than made at once.
    static bool isThreaded();

    /// A texture's name that no texture has yet, without a wait for the render thread but once in a while.
    static unsigned newTextureName();

private:
    struct Context {
        void* display = nullptr;
        void* drawSurface = nullptr;
        void* readSurface = nullptr;
        void* context = nullptr;
    };

    /// Calls recorded one after another, with the bytes they keep.
    struct Recording {
        struct Header {
            void (*make)(const std::byte* call);
            size_t size;
        };
        struct Chunk {
            std::unique_ptr<std::byte[]> bytes;
            size_t size = 0;
        };

        bool empty() const { return calls.empty(); }
        void makeCalls() const;
        const void* keep(const void* bytes, size_t size);
        void clear();

        std::vector<std::byte> calls;
        std::vector<Chunk> chunks;
        size_t chunk = 0;
        size_t chunkUsed = 0;
        /// The render thread lets go of the context after the calls, unless more wait: what the frame ends with is
        /// given back without a wake-up on either side.
        bool releasesAfter = false;
        /// It draws a frame's picture, or the start of one.
        bool hasPicture = false;
        uint64_t number = 0;
    };

    static RenderThread& shared();
    static bool isOnRenderThread();

    bool records() const { return threaded_ && !runsHere_ && !isOnRenderThread(); }
    void record(void (*make)(const std::byte* call), const void* call, size_t size);
    Recording* freshRecording();
    /// Queues it for the render thread and returns its number.
    uint64_t hand(Recording* recording);
    /// Whether the render thread runs, once it has been started.
    bool startThread();
    void waitFor(uint64_t number);
    /// Hands what was recorded in the middle of a frame, and returns once it has been made.
    void makeNow();
    /// Makes what was recorded on the calling thread, which holds the context.
    void makeHere();
    void runTask(void (*task)(void* state), void* state);
    void serve();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable handed_;
    std::condition_variable done_;
    std::vector<std::unique_ptr<Recording>> recordings_;
    std::vector<Recording*> free_;
    std::vector<Recording*> queue_;
    Recording* recording_ = nullptr;
    Context context_;
    uint64_t handedCount_ = 0;
    uint64_t madeCount_ = 0;
    bool threaded_ = false;
    bool lent_ = false;
    /// The render thread could not be started, and the engine's thread makes every call.
    bool cannotStart_ = false;
    /// The render thread is to let go of the context once it has made every call handed to it.
    bool releaseWanted_ = false;
    /// The render thread has the context current, or is about to.
    bool renderHolds_ = false;
    /// The frame being worked out is drawn before the context comes back: there is none to show before it, or part of
    /// its picture is drawn already.
    bool drawsAtOnce_ = true;
    /// The lent frame has begun its picture.
    bool picture_ = false;
    /// A task runs on the engine's thread, which holds the context: its calls are made at once.
    bool runsHere_ = false;
    /// Names made ahead in the current context, for `newTextureName`.
    std::vector<unsigned> textureNames_;
    /// A recording with a picture has been made since `takeNewPicture` was last asked.
    std::atomic<bool> madePicture_ = false;
};

template <class Call>
void RenderThread::post(const Call& call) {
    static_assert(std::is_trivially_copyable_v<Call> && std::is_trivially_destructible_v<Call>,
                  "a recorded call holds plain values only");
    static_assert(alignof(Call) <= alignof(std::max_align_t));
    RenderThread& self = shared();
    if (!self.records()) {
        call();
        return;
    }
    self.record([](const std::byte* bytes) { (*std::launder(reinterpret_cast<const Call*>(bytes)))(); }, &call,
                sizeof(Call));
}

template <class Task>
void RenderThread::run(Task&& task) {
    RenderThread& self = shared();
    if (!self.records()) {
        task();
        return;
    }
    using Stored = std::remove_reference_t<Task>;
    self.runTask([](void* state) { (*static_cast<Stored*>(state))(); },
                 const_cast<void*>(static_cast<const void*>(std::addressof(task))));
}

}  // namespace engine
