#pragma once

/// Decides, after each window of frames, whether most of them were slow. A slow verdict stands for longer.
class FrameRateWatch {
public:
    void count(int milliseconds) {
        fastLead_ += milliseconds > kLongestFastFrame ? -1 : 1;
        if (frames_ == (isLow_ ? kLongWindow : kShortWindow)) {
            isLow_ = fastLead_ <= 0;
            frames_ = fastLead_ = 0;
        }
        ++frames_;
    }

    bool isLow() const { return isLow_; }

private:
    static constexpr int kLongestFastFrame = 40;
    static constexpr int kShortWindow = 30;
    static constexpr int kLongWindow = 90;

    int frames_ = 0;
    int fastLead_ = 0;
    bool isLow_ = false;
};
