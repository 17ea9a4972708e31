// Cuts the bytes of standard input into command lines. A line ends at CR LF,
// LF or a lone CR; since either byte ends a line and blank lines mean nothing
// in the protocol, empty lines are simply not delivered, which also keeps a
// CR LF split across two reads from turning into an extra line. The buffer is
// fixed: a longer line is cut and delivered marked as cut.
#pragma once

#include <cstddef>
#include <string_view>

namespace talveno::brain {

class LineSplitter {
public:
    static constexpr std::size_t kMaxLine = 1024;

    // Calls onLine(std::string_view line, bool cut) for every line completed by `bytes`.
    template <typename OnLine>
    void Feed(std::string_view bytes, OnLine&& onLine) {
        for (const char c : bytes) {
            if (c == '\r' || c == '\n') {
                Deliver(onLine);
            } else if (length_ < kMaxLine) {
                buffer_[length_++] = c;
            } else {
                cut_ = true;
            }
        }
    }

    // At the end of input: the last line, when it had no line ending.
    template <typename OnLine>
    void Finish(OnLine&& onLine) {
        Deliver(onLine);
    }

private:
    template <typename OnLine>
    void Deliver(OnLine& onLine) {
        if (length_ > 0) onLine(std::string_view(buffer_, length_), cut_);
        length_ = 0;
        cut_ = false;
    }

    char buffer_[kMaxLine];
    std::size_t length_ = 0;
    bool cut_ = false;
};

}  // namespace talveno::brain
