/*
 * Records GL calls as packed bytes and makes them later, on the thread that recorded them or on a
 * render thread that has borrowed the EGL context. lendContext() hands over a recording together
 * with the context, and takeContextBack() waits until the context is free again. Recordings
 * circulate: freshRecording() gives one out, hand() queues it, and serve() plays it, clears it and
 * puts it on the free list. The mutex guards the queue, the free list, the count of recordings
 * made and the flags about who holds the context.
 */
#include "engine/render/RenderThread.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <pthread.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);
/// What one chunk of kept bytes holds at least: the vertices of a frame of several thousand sprites.
constexpr size_t kChunkBytes = size_t{1} << 20;
/// Room for the calls of a frame of a few hundred draw calls, so that a screen that draws more than the one before
/// seldom needs more.
constexpr size_t kCallBytes = size_t{256} << 10;
/// Texture names made in one trip to the render thread.
constexpr size_t kTextureNamesAtOnce = 32;

thread_local bool onRenderThread = false;

// Rounds up to a multiple of the alignment: if that is 16, 20 becomes 32 and 32 stays.
size_t aligned(size_t size) {
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

// Plays the calls in the order recorded, stepping over each padded header and padded call. This is
// the layout that record() writes, so the two must change together.
void RenderThread::Recording::makeCalls() const {
    for (size_t at = 0; at < calls.size();) {
        Header header;
        std::memcpy(&header, calls.data() + at, sizeof header);
        at += aligned(sizeof header);
        header.make(calls.data() + at);
        at += aligned(header.size);
    }
}

// Earlier results stay valid when a chunk is added, since the list may move but the bytes do not.
// They last until clear() lets the space be used again.
const void* RenderThread::Recording::keep(const void* bytes, size_t size) {
    if (size == 0) return nullptr;
    // Chunks are used again in the same order each time, so that a steady frame finds them all in place.
    while (chunk < chunks.size() && chunkUsed + size > chunks[chunk].size) {
        // The rest of the chunk stays unused: with 900 KiB of 1 MiB taken, a request for 200 KiB
        // goes to the next one.
        ++chunk;
        chunkUsed = 0;
    }
    if (chunk == chunks.size()) {
        const size_t chunkSize = std::max(kChunkBytes, aligned(size));
        chunks.push_back({std::make_unique<std::byte[]>(chunkSize), chunkSize});
    }
    std::byte* copy = chunks[chunk].bytes.get() + chunkUsed;
    std::memcpy(copy, bytes, size);
    chunkUsed += aligned(size);
    return copy;
}

// Chunks and the capacity of calls are kept for the next use. The recorded calls are dropped
// without a destructor being run.
void RenderThread::Recording::clear() {
    calls.clear();
    chunk = 0;
    chunkUsed = 0;
    releasesAfter = false;
    hasPicture = false;
}

RenderThread& RenderThread::shared() {
    return immortal<RenderThread>();
}

bool RenderThread::isOnRenderThread() {
    return onRenderThread;
}

bool RenderThread::isThreaded() {
    return shared().threaded_;
}

// While calls are recorded the bytes are copied, and the caller may change them at once. Otherwise
// the caller's own pointer comes back, so the bytes must last until the call is made.
const void* RenderThread::keep(const void* bytes, size_t size) {
    RenderThread& self = shared();
    return self.records() ? self.recording_->keep(bytes, size) : bytes;
}

// Returns once the recorded calls are made: on this thread while it has the context, else on the
// render thread, which is waited for.
void RenderThread::finish() {
    RenderThread& self = shared();
    if (!self.records()) return;
    if (!self.lent_) return self.makeHere();
    self.makeNow();
}

void RenderThread::lendContext() {
    RenderThread& self = shared();
    if (self.lent_ || isOnRenderThread()) return;
    const Context current{eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), eglGetCurrentSurface(EGL_READ),
                          eglGetCurrentContext()};
    // A context of another kind stays where it is, and the frame's calls are made at once.
    if (current.context == EGL_NO_CONTEXT || !self.startThread()) return self.makeHere();
    if (!eglMakeCurrent(current.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT)) {
        log("The render thread cannot take the OpenGL ES context: EGL error 0x%04X", eglGetError());
        return self.makeHere();
    }
    if (!self.recording_) self.recording_ = self.freshRecording();
    self.threaded_ = true;
    self.lent_ = true;
    // Written without the lock, which is sound because the render thread reads it only after
    // waking to work that hand() queues under the mutex.
    self.context_ = current;
    // The render thread lets the context go after this recording if nothing else is queued, so
    // takeContextBack() may find it free already.
    self.recording_->releasesAfter = true;
    self.hand(std::exchange(self.recording_, self.freshRecording()));
}

bool RenderThread::startThread() {
    if (thread_.joinable()) return true;
    if (cannotStart_) return false;
    // Before the context is let go: without a thread to take it, it stays where it is.
    try {
        thread_ = std::thread([this] { serve(); });
        return true;
    } catch (const std::system_error& error) {
        log("The render thread cannot start, so the engine's thread draws: %s", error.what());
        cannotStart_ = true;
        return false;
    }
}

void RenderThread::takeContextBack() {
    RenderThread& self = shared();
    if (!self.lent_) return;
    // Calls meant to be drawn at once go out now, and the context is released behind them.
    // Otherwise they stay in recording_ for a later handover.
    if (std::exchange(self.drawsAtOnce_, false)) {
        self.recording_->releasesAfter = true;
        self.hand(std::exchange(self.recording_, self.freshRecording()));
    }
    {
        std::unique_lock lock(self.mutex_);
        // An empty queue is not enough: EGL lets a context be current on one thread at a time, so
        // the render thread must have released it as well.
        const auto released = [&self] { return self.queue_.empty() && !self.renderHolds_; };
        if (!released()) {
            self.releaseWanted_ = true;
            self.handed_.notify_one();
            self.done_.wait(lock, released);
        }
    }
    self.lent_ = false;
    self.picture_ = false;
    const Context& context = self.context_;
    if (!eglMakeCurrent(context.display, context.drawSurface, context.readSurface, context.context)) {
        log("The OpenGL ES context did not come back from the render thread: EGL error 0x%04X", eglGetError());
    }
}

void RenderThread::beginPicture() {
    RenderThread& self = shared();
    self.picture_ = self.lent_;
    if (self.records()) self.recording_->hasPicture = true;
}

// Reading clears the flag, so several pictures made between two calls count as one. Until a
// context has been lent, the answer is true each time.
bool RenderThread::takeNewPicture() {
    RenderThread& self = shared();
    return !self.threaded_ || self.madePicture_.exchange(false);
}

void RenderThread::letGo() {
    RenderThread& self = shared();
    if (!self.textureNames_.empty()) {
        // The spare names go through keep() because the vector is cleared below, before a recorded
        // deletion is made.
        const auto* names =
            static_cast<const GLuint*>(keep(self.textureNames_.data(), self.textureNames_.size() * sizeof(GLuint)));
        post([names, count = static_cast<GLsizei>(self.textureNames_.size())] { glDeleteTextures(count, names); });
        self.textureNames_.clear();
    }
    finish();
    self.drawsAtOnce_ = true;
}

// One name in 32 costs a blocking trip to the context; the others come from the stock.
unsigned RenderThread::newTextureName() {
    RenderThread& self = shared();
    if (self.textureNames_.empty()) {
        run([&self] {
            self.textureNames_.resize(kTextureNamesAtOnce);
            glGenTextures(static_cast<GLsizei>(kTextureNamesAtOnce), self.textureNames_.data());
        });
    }
    const unsigned name = self.textureNames_.back();
    self.textureNames_.pop_back();
    return name;
}

// Drops recorded calls unmade and forgets the spare names without deleting them, as neither means
// anything in a new context. While the context is lent, it does nothing.
void RenderThread::discard() {
    RenderThread& self = shared();
    if (self.lent_) return;
    if (self.recording_) self.recording_->clear();
    // Names of the old context.
    self.textureNames_.clear();
    self.drawsAtOnce_ = true;
}

// The callable is stored as bytes, moves when the vector grows and is dropped without a
// destructor. It may therefore hold only plain values, and pointers that last until it is made.
void RenderThread::record(void (*make)(const std::byte* call), const void* call, size_t size) {
    if (!recording_) recording_ = freshRecording();
    std::vector<std::byte>& calls = recording_->calls;
    const size_t at = calls.size();
    calls.resize(at + aligned(sizeof(Recording::Header)) + aligned(size));
    const Recording::Header header{make, size};
    std::memcpy(calls.data() + at, &header, sizeof header);
    std::memcpy(calls.data() + at + aligned(sizeof header), call, size);
}

// The lock covers the free list, which serve() fills. A pointer given out stays valid when
// recordings_ grows, since each recording is allocated on its own.
RenderThread::Recording* RenderThread::freshRecording() {
    {
        const std::lock_guard lock(mutex_);
        if (!free_.empty()) {
            Recording* recording = free_.back();
            free_.pop_back();
            return recording;
        }
    }
    // Only while the first frames find out how many recordings are under way at once.
    recordings_.push_back(std::make_unique<Recording>());
    recordings_.back()->calls.reserve(kCallBytes);
    return recordings_.back().get();
}

// The number and the place in the queue are given under one lock, so a made count of 7 means that
// recordings 1 to 7 are done.
uint64_t RenderThread::hand(Recording* recording) {
    uint64_t number = 0;
    {
        const std::lock_guard lock(mutex_);
        number = recording->number = ++handedCount_;
        queue_.push_back(recording);
    }
    handed_.notify_one();
    return number;
}

void RenderThread::waitFor(uint64_t number) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this, number] { return madeCount_ >= number; });
}

void RenderThread::makeNow() {
    // Part of the frame's picture is about to be drawn, over the frame before: the surface shows no frame by halves.
    if (picture_) drawsAtOnce_ = true;
    waitFor(hand(std::exchange(recording_, freshRecording())));
}

void RenderThread::makeHere() {
    if (!recording_) return;
    recording_->makeCalls();
    if (recording_->hasPicture) madePicture_ = true;
    recording_->clear();
}

// Runs the task after all that was recorded before it and returns when it is done, so the task may
// use the caller's locals.
void RenderThread::runTask(void (*task)(void* state), void* state) {
    if (!lent_) {
        makeHere();
        // The destructor lowers the flag even when the task throws.
        struct Here {
            explicit Here(bool& runs) : flag(runs) { flag = true; }
            ~Here() { flag = false; }
            bool& flag;
        } here(runsHere_);
        task(state);
        return;
    }
    // Brings an exception back to the caller, because one that left the render thread's function
    // would end the program. The pointer to the failure leads into this stack frame, which stands
    // until makeNow() returns.
    struct Errand {
        void (*task)(void* state);
        void* state;
        std::exception_ptr* failure;

        void operator()() const {
            try {
                task(state);
            } catch (...) {
                *failure = std::current_exception();
            }
        }
    };
    std::exception_ptr failure;
    post(Errand{task, state, &failure});
    makeNow();
    if (failure) std::rethrow_exception(failure);
}

void RenderThread::serve() {
    onRenderThread = true;
    pthread_setname_np(pthread_self(), "render");
    const auto release = [](EGLDisplay display) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    };
    std::unique_lock lock(mutex_);
    while (true) {
        // Wakes for work, or for a request to give up a context still held while idle, as after
        // makeNow().
        handed_.wait(lock, [this] { return !queue_.empty() || (releaseWanted_ && renderHolds_); });
        const Context context = context_;
        if (queue_.empty()) {
            lock.unlock();
            release(context.display);
            lock.lock();
            renderHolds_ = releaseWanted_ = false;
            done_.notify_all();
            continue;
        }
        // The recording stays queued while it is played, so that an empty queue means no work
        // under way. The lock is open meanwhile, and more can be handed over.
        Recording* recording = queue_.front();
        const bool takes = !std::exchange(renderHolds_, true);
        lock.unlock();
        if (takes && !eglMakeCurrent(context.display, context.drawSurface, context.readSurface, context.context)) {
            log("The render thread did not get the OpenGL ES context: EGL error 0x%04X", eglGetError());
        }
        recording->makeCalls();
        if (recording->hasPicture) madePicture_ = true;
        const bool releases = recording->releasesAfter;
        // Has to be cleared before it joins the free list, from which it can be taken at once.
        recording->clear();
        lock.lock();
        queue_.erase(queue_.begin());
        free_.push_back(recording);
        madeCount_ = recording->number;
        // With more work queued the context is kept, which saves releasing it and taking it again.
        if (queue_.empty() && (releases || releaseWanted_)) {
            lock.unlock();
            release(context.display);
            lock.lock();
            // Calls handed meanwhile take the context again.
            renderHolds_ = releaseWanted_ = false;
        }
        done_.notify_all();
    }
}

}  // namespace engine
