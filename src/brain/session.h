// The brain's side of one conversation with a manager: the board, the rule
// and the clocks it announced, and the answer to every command. Commands
// come in one at a time from the thread that owns the session; the only
// thing another thread touches is the stop flag, set when END arrives during
// a search.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "brain/board_draft.h"
#include "brain/command.h"
#include "brain/time_budget.h"
#include "search/search.h"

namespace talveno::brain {

// Where replies go, one line at a time, without the line ending.
class ReplySink {
public:
    virtual void Send(std::string_view line) = 0;

protected:
    ~ReplySink() = default;
};

using Clock = std::chrono::steady_clock;

// rule bits of INFO rule: exactly five and continuous games are played; renju,
// caro and anything newer are not.
inline constexpr int64_t kRuleExactlyFive = 1;
inline constexpr int64_t kRuleContinuous = 2;
inline constexpr int64_t kRuleRenju = 4;

// The largest transposition table the brain uses, also its size when the
// manager sets no memory limit.
inline constexpr std::size_t kDefaultHashBytes = std::size_t{16} << 20;
// What the process needs besides its table (code, libraries, the engine's
// board and move lists, the input queue), measured with room to spare; a
// max_memory must leave at least this plus the smallest table.
inline constexpr std::size_t kProgramBytes = std::size_t{6} << 20;
inline constexpr std::size_t kSmallestHashBytes = std::size_t{64} << 10;

class Session {
public:
    Session(search::Engine& engine, ReplySink& replies, const std::atomic<bool>& stop);

    // Answers one input line (without its ending); `cut` marks a line too long
    // to keep whole. A move's time counts from `receivedAt`, when the line
    // arrived. Returns false once the conversation is over (END).
    bool HandleLine(std::string_view line, bool cut, Clock::time_point receivedAt);
    bool Handle(const Command& command, Clock::time_point receivedAt);

    // Moves are searched to this many nodes instead of against the clock, so
    // that they repeat exactly (tests and the fuzzer); 0 goes back to the clock.
    void UseNodeLimit(uint64_t nodes) { nodeLimit_ = nodes; }

    // The table size to make at the first move when the manager sets no
    // memory limit; until this is called the engine's own table is kept.
    void UseHashBytes(std::size_t bytes) { hashBytes_ = bytes; }

    // Answers a line the input queue had no room for.
    void RefuseDroppedLine();

    // The hash size the brain chooses for a max_memory in bytes (0 = no
    // limit), leaving kProgramBytes to the rest of the process; 0 when the
    // limit is too small to work in. Each search thread beyond the first
    // leaves search::kThreadBytes more.
    static std::size_t HashBytesFor(int64_t maxMemory, int threads = 1);
    // The threads to search on for INFO thread_num `wanted` (0 or less: one)
    // within max_memory: as many as leave room for the smallest table.
    static int ThreadsFor(int64_t wanted, int64_t maxMemory);

private:
    void Start(int size);
    void Restart();
    void Turn(const Command& command, Clock::time_point receivedAt);
    void Begin(Clock::time_point receivedAt);
    void FinishBoard(Clock::time_point receivedAt);
    void Takeback(const Command& command);
    void Info(const Command& command);
    void About();

    // Checks that a move may be asked for at all and that the table fits
    // the memory limit, making it if need be; replies ERROR if not.
    bool ReadyToMove();
    // Why this position cannot be played on, or nullptr.
    const char* PositionProblem() const;
    // Brings the engine's rule in line with INFO rule, re-placing the stones.
    void ApplyRule();
    // Thinks, places the brain's stone and replies MESSAGE and the move.
    void Move(Clock::time_point receivedAt);

    bool OnBoard(int x, int y) const { return x >= 0 && x < size_ && y >= 0 && y < size_; }
    search::Stone Opponent() const;
    void Reply(const char* format, ...) __attribute__((format(printf, 2, 3)));

    search::Engine& engine_;
    ReplySink& replies_;
    const std::atomic<bool>& stop_;

    int size_ = 0;  // 0 until START
    int stones_ = 0;
    // The brain's colour in this game, fixed by who placed the first stone.
    search::Stone own_ = search::Stone::Empty;
    int64_t ruleBits_ = 0;
    TimeControl time_;
    int64_t maxMemory_ = 0;
    std::size_t hashBytes_ = 0;   // the table size wanted with no limit; 0 = keep the engine's
    std::size_t tableBytes_ = 0;  // what the engine holds, once the session has sized it
    uint64_t nodeLimit_ = 0;
    int64_t threadNum_ = 1;  // INFO thread_num

    bool inBoard_ = false;
    BoardDraft draft_;
};

}  // namespace talveno::brain
