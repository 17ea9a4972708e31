/*
 * Turns each parsed command into a change of the game and a reply. Handle dispatches it; commands
 * that ask for a move pass ReadyToMove, which applies the noted rule, memory and threads, then a
 * check of the position, and end in Move, which searches, places the stone and answers. The engine
 * holds the stones, while stones_ and own_ mirror their count and the brain's colour, so each
 * change of the board must update them too. A refused command leaves the stones in place, except
 * when the engine cannot start a new game.
 */
#include "brain/session.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "brain/line_splitter.h"
#include "reason/reason_words.h"
#include "search/five.h"

#ifndef TALVENO_VERSION
#define TALVENO_VERSION "unknown"
#endif

namespace talveno::brain {

namespace {

using search::Stone;

int64_t MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Text from the input, made safe to echo on one line.
void CopyPrintable(std::string_view text, char* out, std::size_t capacity) {
    // The terminator is written even for empty text, so capacity must be at least 1; 40 holds up
    // to 39 characters.
    std::size_t length = 0;
    for (const char c : text) {
        if (length + 1 >= capacity) break;
        // Works byte by byte: a two-byte UTF-8 letter comes out as two question marks.
        out[length++] = c >= ' ' && c <= '~' ? c : '?';
    }
    out[length] = '\0';
}

// Looks at the exactly-five bit alone: 3 gives ExactlyFive, 2 gives Freestyle. Bits the brain
// cannot play are refused in ReadyToMove, not here.
search::Rule RuleOf(int64_t bits) {
    return (bits & kRuleExactlyFive) != 0 ? search::Rule::ExactlyFive : search::Rule::Freestyle;
}

}  // namespace

// Engine, sink and stop flag are held by reference and must outlive the session.
Session::Session(search::Engine& engine, ReplySink& replies, const std::atomic<bool>& stop)
    : engine_(engine), replies_(replies), stop_(stop) {
    // Each move of a game builds on the table of the last: the position after
    // the opponent's answer was searched then. A node limit still repeats.
    engine_.KeepTable(true);
}

std::size_t Session::HashBytesFor(int64_t maxMemory, int threads) {
    if (maxMemory <= 0) return kDefaultHashBytes;
    const uint64_t rest = kProgramBytes + static_cast<uint64_t>(std::max(threads, 1) - 1) * search::kThreadBytes;
    // Tested before the subtraction, which is unsigned and would wrap. It also guarantees that the
    // smallest table fits, so the halving below can stop there.
    if (static_cast<uint64_t>(maxMemory) < rest + kSmallestHashBytes) return 0;
    // What the program leaves, in a power of two the table can index with a mask.
    const uint64_t room = static_cast<uint64_t>(maxMemory) - rest;
    // Halves from 16 MiB until the table fits. With one thread and a limit of 10 MiB, 6 MiB are
    // set aside, 4 MiB remain, and the size goes 16, 8, 4 MiB.
    std::size_t bytes = kDefaultHashBytes;
    while (bytes > kSmallestHashBytes && static_cast<uint64_t>(bytes) > room) bytes /= 2;
    return bytes;
}

int Session::ThreadsFor(int64_t wanted, int64_t maxMemory) {
    // Clamped while still 64 bits wide, so a huge request cannot be mangled by the cast. The loop
    // stops at one thread even if that does not fit either; the caller then gets 0 from
    // HashBytesFor and refuses.
    int threads = static_cast<int>(std::clamp<int64_t>(wanted, 1, search::kMaxSearchThreads));
    while (threads > 1 && HashBytesFor(maxMemory, threads) == 0) --threads;
    return threads;
}

void Session::RefuseDroppedLine() { Reply("ERROR too many commands waiting; this one was dropped"); }

bool Session::HandleLine(std::string_view line, bool cut, Clock::time_point receivedAt) {
    // A cut line is not parsed, because its beginning could pass for a different command. A BOARD
    // in progress stays open.
    if (cut) {
        Reply("ERROR line longer than %zu characters", LineSplitter::kMaxLine);
        return true;
    }
    return Handle(ParseCommand(line), receivedAt);
}

bool Session::Handle(const Command& command, Clock::time_point receivedAt) {
    using Kind = CommandKind;
    if (command.kind == Kind::Empty) return true;
    // Comes before the BOARD handling, so END also works in the middle of a position.
    if (command.kind == Kind::End) return false;
    // INFO has no answer, so a malformed one is passed over in silence.
    if (command.kind == Kind::Invalid && command.meant == Kind::Info) return true;
    if (inBoard_) {
        // Stone lines get no reply of their own; what the draft finds wrong is reported at DONE.
        if (command.kind == Kind::BoardStone) {
            draft_.Add(command);
            return true;
        }
        if (command.kind == Kind::Done) {
            // Closed before the position is judged, so a refused one does not leave the session
            // waiting for more stones.
            inBoard_ = false;
            FinishBoard(receivedAt);
            return true;
        }
        // INFO may come at any time and leaves the position being sent alone.
        if (command.kind != Kind::Info) {
            // The position is dropped, and the command that broke in gets the
            // one answer it is owed: this refusal, without being carried out.
            inBoard_ = false;
            Reply("ERROR BOARD ended without DONE; the position and this command were not taken");
            return true;
        }
    }
    switch (command.kind) {
        case Kind::Start:
            Start(command.x);
            break;
        case Kind::RectStart:
            if (command.x != command.y) {
                Reply("ERROR only square boards are supported, not %dx%d", command.x, command.y);
            } else {
                Start(command.x);
            }
            break;
        case Kind::Restart:
            Restart();
            break;
        case Kind::Begin:
            Begin(receivedAt);
            break;
        case Kind::Turn:
            Turn(command, receivedAt);
            break;
        case Kind::Board:
            if (size_ == 0) {
                Reply("ERROR no board yet: send START first");
            } else {
                inBoard_ = true;
                // The draft takes the current size, which cannot change before DONE, since a START
                // in between ends the draft.
                draft_.Clear(size_);
            }
            break;
        case Kind::BoardStone:
            Reply("ERROR a stone line belongs between BOARD and DONE");
            break;
        case Kind::Done:
            Reply("ERROR DONE without BOARD");
            break;
        case Kind::Takeback:
            Takeback(command);
            break;
        case Kind::Info:
            Info(command);
            break;
        case Kind::About:
            About();
            break;
        case Kind::Invalid:
            Reply("ERROR %s", command.error);
            break;
        case Kind::Unknown: {
            char word[40];
            CopyPrintable(command.word, word, sizeof word);
            Reply("UNKNOWN command %s", word);
            break;
        }
        // Both kinds returned before the switch and do not reach it.
        case Kind::Empty:
        case Kind::End:
            break;
    }
    return true;
}

void Session::Start(int size) {
    // Checked before anything changes: a START with a bad size leaves the running game intact.
    if (size < search::kMinBoardSize || size > search::kMaxBoardSize) {
        Reply("ERROR unsupported board size %d: this brain plays on %d to %d", size, search::kMinBoardSize,
              search::kMaxBoardSize);
        return;
    }
    size_ = size;
    Restart();
}

void Session::Restart() {
    if (size_ == 0) {
        Reply("ERROR no board yet: send START first");
        return;
    }
    // The table is kept from move to move, so it has to be emptied here or results of the last
    // game would carry over.
    engine_.ClearHash();
    if (!engine_.NewGame(size_, RuleOf(ruleBits_))) {
        // Size 0 is the state before START, so later commands ask for a new START instead of using
        // a board that was not set up.
        size_ = 0;
        Reply("ERROR the engine cannot start a game on this board");
        return;
    }
    stones_ = 0;
    // The colour stays open until BEGIN, TURN or a finished BOARD settles it.
    own_ = Stone::Empty;
    // A new game gets the full match time back. Without a match limit, a time_left announced
    // earlier stays in force.
    if (time_.matchMs > 0) time_.leftMs = time_.matchMs;
    Reply("OK");
}

bool Session::ReadyToMove() {
    if (size_ == 0) {
        Reply("ERROR no board yet: send START first");
        return false;
    }
    // Continuous is accepted and otherwise ignored, so rule 3 plays as exactly five. Rule 5 keeps
    // the renju bit and gets the renju message; rule 8 gets the general one.
    const int64_t unsupported = ruleBits_ & ~(kRuleExactlyFive | kRuleContinuous);
    if ((unsupported & kRuleRenju) != 0) {
        Reply("ERROR renju (rule %lld) is not supported: only freestyle and exactly five",
              static_cast<long long>(ruleBits_));
        return false;
    }
    if (unsupported != 0) {
        Reply("ERROR rule %lld is not supported: only freestyle (0) and exactly five (1)",
              static_cast<long long>(ruleBits_));
        return false;
    }
    // Threads come first, because each one beyond the first takes memory away from the table.
    const int threads = ThreadsFor(threadNum_, maxMemory_);
    // With neither a memory limit nor a size from UseHashBytes, the engine keeps the table it has.
    if (maxMemory_ > 0 || hashBytes_ != 0) {
        const std::size_t wanted = maxMemory_ > 0 ? HashBytesFor(maxMemory_, threads) : hashBytes_;
        if (wanted == 0) {
            Reply("ERROR max_memory %lld is too little: this brain needs at least %zu bytes",
                  static_cast<long long>(maxMemory_), kProgramBytes + kSmallestHashBytes);
            return false;
        }
        if (wanted != tableBytes_) {
            // On failure tableBytes_ keeps its old value, so the next move tries again.
            if (!engine_.ResizeHash(wanted)) {
                Reply("ERROR no memory for a table of %zu bytes", wanted);
                return false;
            }
            tableBytes_ = wanted;
        }
    }
    // After the table, which may have shrunk to make room. Fewer threads
    // than asked for when not all can be had: the search still runs.
    if (threads != engine_.Threads()) engine_.SetThreads(threads);
    // Last, but still before the callers test for a five or add stones, so both happen under the
    // announced rule.
    ApplyRule();
    return true;
}

// Reads the engine's board, so a new stone has to be placed and counted before asking. A full
// board that also holds a five is reported as full.
const char* Session::PositionProblem() const {
    if (stones_ >= size_ * size_) return "the board is full";
    if (search::HasFive(size_, RuleOf(ruleBits_), [this](int x, int y) { return engine_.At(x, y); })) {
        return "the game is over: there is a five on the board";
    }
    return nullptr;
}

void Session::ApplyRule() {
    const search::Rule rule = RuleOf(ruleBits_);
    if (engine_.GetRule() == rule) return;
    // The stones are copied out first because NewGame starts from an empty board. The same stones
    // go back, so stones_ and own_ stay right.
    Stone stones[search::kMaxBoardSize][search::kMaxBoardSize];
    for (int x = 0; x < size_; ++x) {
        for (int y = 0; y < size_; ++y) stones[x][y] = engine_.At(x, y);
    }
    engine_.NewGame(size_, rule);
    for (int x = 0; x < size_; ++x) {
        for (int y = 0; y < size_; ++y) {
            if (stones[x][y] != Stone::Empty) engine_.Place(x, y, stones[x][y]);
        }
    }
}

// Meaningful only once own_ is set: with Empty it would answer Black.
Stone Session::Opponent() const { return own_ == Stone::Black ? Stone::White : Stone::Black; }

void Session::Begin(Clock::time_point receivedAt) {
    // Size 0 is let through here so that ReadyToMove gives the reply about the missing START.
    if (size_ != 0 && stones_ != 0) {
        Reply("ERROR BEGIN opens a game: the board is not empty");
        return;
    }
    if (!ReadyToMove()) return;
    if (const char* problem = PositionProblem()) {
        Reply("ERROR %s", problem);
        return;
    }
    if (stones_ == 0) own_ = Stone::Black;
    Move(receivedAt);
}

void Session::Turn(const Command& command, Clock::time_point receivedAt) {
    if (!ReadyToMove()) return;
    if (!OnBoard(command.x, command.y)) {
        Reply("ERROR %d,%d is off the %dx%d board", command.x, command.y, size_, size_);
        return;
    }
    if (engine_.At(command.x, command.y) != Stone::Empty) {
        Reply("ERROR %d,%d is already taken", command.x, command.y);
        return;
    }
    const Stone ownBefore = own_;
    // The opponent placed the first stone and is Black. This must precede Place, which takes its
    // colour from Opponent().
    if (stones_ == 0) own_ = Stone::White;
    engine_.Place(command.x, command.y, Opponent());
    ++stones_;
    // Judged with the new stone in place, so a five it completes or the last cell it fills is
    // noticed. On a 15x15 board the 225th stone is refused as a full board and the count returns
    // to 224.
    if (const char* problem = PositionProblem()) {
        // An answer of ERROR leaves the game as it was.
        engine_.Remove(command.x, command.y);
        --stones_;
        own_ = ownBefore;
        Reply("ERROR %s", problem);
        return;
    }
    Move(receivedAt);
}

void Session::FinishBoard(Clock::time_point receivedAt) {
    // The checks from here on read the draft only; the stones change after the last of them, so a
    // refusal keeps the earlier position.
    if (!ReadyToMove()) return;
    if (const char* error = draft_.Error()) {
        Reply("ERROR %s; the position was not taken", error);
        return;
    }
    // The brain moves next, so the two sides have the same number of stones
    // (the brain opened) or the opponent has one more.
    const int own = draft_.OwnStones();
    const int opponent = draft_.OpponentStones();
    if (opponent != own && opponent != own + 1) {
        Reply("ERROR impossible position with the brain to move: %d own and %d opponent's stones", own, opponent);
        return;
    }
    // Three stones each means the brain opened and is Black; three own against four makes it
    // White; four against three was refused above. An empty position counts as equal, so the brain
    // opens it.
    const Stone ownStone = opponent == own ? Stone::Black : Stone::White;
    const Stone opponentStone = ownStone == Stone::Black ? Stone::White : Stone::Black;
    const auto stoneAt = [&](int x, int y) {
        const uint8_t field = draft_.At(x, y);
        return field == 0 ? Stone::Empty : field == static_cast<uint8_t>(BoardField::Own) ? ownStone : opponentStone;
    };
    if (own + opponent >= size_ * size_) {
        Reply("ERROR the board is full");
        return;
    }
    if (search::HasFive(size_, RuleOf(ruleBits_), stoneAt)) {
        Reply("ERROR the game is over: there is a five on the board");
        return;
    }
    // Only the cells that differ change: a manager that sends the whole board
    // before every move costs no more than one that sends the move.
    for (int x = 0; x < size_; ++x) {
        for (int y = 0; y < size_; ++y) {
            const Stone wanted = stoneAt(x, y);
            const Stone present = engine_.At(x, y);
            if (present == wanted) continue;
            // A cell that changes colour is emptied first and then filled by the next line.
            if (present != Stone::Empty) engine_.Remove(x, y);
            if (wanted != Stone::Empty) engine_.Place(x, y, wanted);
        }
    }
    stones_ = own + opponent;
    own_ = ownStone;
    Move(receivedAt);
}

void Session::Takeback(const Command& command) {
    if (size_ == 0) {
        Reply("ERROR no board yet: send START first");
        return;
    }
    if (!OnBoard(command.x, command.y)) {
        Reply("ERROR %d,%d is off the %dx%d board", command.x, command.y, size_, size_);
        return;
    }
    // Remove reports whether a stone was there, so the count drops only after a success. Neither
    // its colour nor the order of play is checked here.
    if (!engine_.Remove(command.x, command.y)) {
        Reply("ERROR there is no stone on %d,%d to take back", command.x, command.y);
        return;
    }
    // With the board empty again, the next BEGIN or TURN decides the colour afresh.
    if (--stones_ == 0) own_ = Stone::Empty;
    Reply("OK");
}

void Session::Info(const Command& command) {
    const int64_t value = command.infoValue;
    switch (command.infoKey) {
        case InfoKey::TimeoutTurn:
            time_.turnMs = value;
            break;
        case InfoKey::TimeoutMatch:
            time_.matchMs = value;
            if (value == 0) {
                time_.leftMs = -1;
            } else if (time_.leftMs < 0 || time_.leftMs > value) {
                time_.leftMs = value;
            }
            break;
        case InfoKey::TimeLeft:
            time_.leftMs = value;
            break;
        case InfoKey::MaxMemory:
            // Only noted: the table is sized at the next move, so that a
            // limit given before the first one never sees the default table.
            maxMemory_ = value;
            break;
        case InfoKey::Rule:
            // Any value is stored without a reply; one that is not supported is refused when a
            // move is asked for.
            ruleBits_ = value;
            break;
        case InfoKey::ThreadNum:
            // Taken up at the next move, between searches.
            threadNum_ = value;
            break;
        case InfoKey::Other:
            break;
    }
}

void Session::About() {
    Reply("name=\"talveno\", version=\"%s\", author=\"The TALVENO Team\", country=\"Unknown\"", TALVENO_VERSION);
}

void Session::Move(Clock::time_point receivedAt) {
    // Counts from the line's arrival, so time spent in the queue or on sizing the table comes out
    // of this move.
    const int64_t spent = MillisecondsSince(receivedAt);
    search::Limits limits;
    if (nodeLimit_ > 0) {
        limits.nodes = nodeLimit_;
    } else {
        // With the default turn the budget is 5000 - 20 - 250 = 4730 ms, so 30 ms already spent
        // leave 4700. The floor of 1 keeps a late start from going negative and turning into a
        // huge unsigned limit.
        limits.timeMs = static_cast<uint32_t>(std::max<int64_t>(1, MoveBudgetMs(time_) - spent));
    }
    const search::Result result = engine_.Think(own_, limits, &stop_);
    if (stop_.load()) return;  // END arrived: no answer is wanted any more

    // Stops at 0, because a negative value means no limit.
    if (time_.leftMs >= 0) time_.leftMs = std::max<int64_t>(0, time_.leftMs - MillisecondsSince(receivedAt));
    // The result is checked against the board before it is placed, so a search without a usable
    // move changes neither stones nor count.
    if (!OnBoard(result.x, result.y) || engine_.At(result.x, result.y) != Stone::Empty) {
        Reply("ERROR the engine found no move");
        return;
    }
    engine_.Place(result.x, result.y, own_);
    ++stones_;
    char words[reason::kCapacity];
    reason::ReasonText(result.reason, words);
    Reply("MESSAGE %s; depth %d, %llu nodes, %u ms, threat checks %.1f ms", words[0] != '\0' ? words : "move",
          result.depth, static_cast<unsigned long long>(result.nodes), result.elapsedMs,
          static_cast<double>(result.threatCheckUs) / 1000.0);
    Reply("%d,%d", result.x, result.y);
}

void Session::Reply(const char* format, ...) {
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length < 0) return;
    // vsnprintf returns the length the whole text needed, which may exceed the buffer: a reply of
    // 300 characters is sent as its first 255.
    replies_.Send(std::string_view(line, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof line - 1)));
}

}  // namespace talveno::brain
