#include "reason/reason_words.h"

#include <cstdarg>
#include <cstdio>

namespace talveno::reason {
namespace {

// Writes into a reason's buffer. A text longer than its 63 characters is cut
// there, as the status line and the protocol's MESSAGE would cut it; going
// through vsnprintf says that the cut is meant, where the compiler would
// warn of it on snprintf's possibly long %s arguments.
[[gnu::format(printf, 2, 3)]] void Print(char (&text)[kCapacity], const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
}

// The words of each kind: after "Master: " and "Hint: G7, ", and what the
// move does, after "which" in a review ("which blocks the four") and after
// the threat it makes in a hint ("four, blocks the four").
struct KindWords {
    Kind kind;
    const char* words;
    const char* does;
};
constexpr KindWords kKindWords[] = {
    {Kind::Five, "five", "makes five"},
    {Kind::BlockFour, "block four", "blocks the four"},
    {Kind::StopOpenThree, "stop open three", "stops the open three"},
    {Kind::StopThreats, "stop threats", "stops the threats"},
    {Kind::DoubleThreat, "double threat", "makes a double threat"},
    {Kind::StopDoubleThreat, "stop double threat", "stops the double threat"},
    {Kind::Four, "four", "makes a four"},
    {Kind::OpenThree, "open three", "makes an open three"},
    {Kind::BestDefence, "best defence", nullptr},
    {Kind::Lost, "lost, defending", nullptr},
    {Kind::BoardFull, "board full", nullptr},
};

// The ladder's reasons, written as the rule-based player always wrote them.
struct LadderWords {
    Kind kind;
    const char* words;
};
constexpr LadderWords kLadderWords[] = {
    {Kind::RandomMove, "Random move"},
    {Kind::SimpleMove, "Simple Move !"},
    {Kind::AvoidMateIn1, "Avoid mate in 1 move"},
    {Kind::MateIn2, "Mate in 2 moves"},
    {Kind::AvoidMateIn2, "Avoid mate in 2 moves"},
    {Kind::MateIn3, "Mate in 3 moves"},
    {Kind::AvoidMateIn3, "Avoid mate in 3 moves"},
    {Kind::SetMateIn3, "Set Mate in 3 Moves"},
    {Kind::BreakSetMateIn3, "Break Set Mate in 3 Moves"},
    {Kind::SetMateIn2, "Set Mate in 2 Moves"},
    {Kind::BreakSetMateIn2, "Break Set Mate in 2 Moves"},
    {Kind::SetMateIn1, "Set Mate in 1 Move"},
    {Kind::BreakSetMateIn1, "Break Set Mate in 1 Move"},
};

const KindWords* WordsOf(Kind kind) {
    for (const KindWords& entry : kKindWords) {
        if (entry.kind == kind) return &entry;
    }
    return nullptr;
}

// The threat a move makes, as the kind that names it alone.
Kind KindOf(Makes makes) {
    switch (makes) {
        case Makes::Four:
            return Kind::Four;
        case Makes::OpenThree:
            return Kind::OpenThree;
        case Makes::DoubleThreat:
            return Kind::DoubleThreat;
        case Makes::Nothing:
            break;
    }
    return Kind::None;
}

// What follows "Master: " or "Hint: G7, ".
void Words(const Reason& reason, char (&text)[kCapacity]) {
    text[0] = '\0';
    if (reason.kind == Kind::WinIn) {
        Print(text, "win in %d moves", reason.winIn);
    } else if (reason.kind == Kind::Build) {
        // The player hears "you are"; an even game needs no subject.
        const bool you = reason.whose == Whose::Player && reason.standing != 0;
        Print(text, "build, %s%s", you ? "you are " : "", StandingWords(reason.standing));
    } else if (const KindWords* words = WordsOf(reason.kind)) {
        Print(text, "%s", words->words);
    }
}

}  // namespace

const char* StandingWords(int standing) {
    static constexpr const char* kAhead[] = {"even", "slightly ahead", "ahead", "well ahead"};
    static constexpr const char* kBehind[] = {"even", "slightly behind", "behind", "well behind"};
    const int size = standing < 0 ? -standing : standing;
    const int band = size > 3 ? 3 : size;
    return standing < 0 ? kBehind[band] : kAhead[band];
}

void ReasonText(const Reason& reason, char (&text)[kCapacity]) {
    if (IsLadderKind(reason.kind)) {
        text[0] = '\0';
        for (const LadderWords& entry : kLadderWords) {
            if (entry.kind == reason.kind) Print(text, "%s%s", reason.resigns ? kResignPrefix : "", entry.words);
        }
        return;
    }
    char words[kCapacity];
    Words(reason, words);
    if (words[0] == '\0') {
        text[0] = '\0';
        return;
    }
    Print(text, "Master: %s", words);
}

void HintText(const Reason& reason, const char* cell, char (&text)[kCapacity]) {
    const KindWords* threat = WordsOf(KindOf(reason.makes));
    const KindWords* defence = WordsOf(reason.kind);
    if (IsDefence(reason.kind) && threat != nullptr && defence != nullptr) {
        Print(text, "Hint: %s, %s, %s", cell, threat->words, defence->does);
        return;
    }
    char words[kCapacity];
    Words(reason, words);
    Print(text, "Hint: %s, %s", cell, words);
}

void BetterMoveText(const Reason& reason, char (&text)[kCapacity]) {
    text[0] = '\0';
    if (reason.kind == Kind::WinIn) {
        Print(text, ", which wins in %d moves", reason.winIn);
    } else if (reason.kind == Kind::BestDefence) {
        Print(text, ", the best defence");
    } else if (const KindWords* words = WordsOf(reason.kind); words != nullptr && words->does != nullptr) {
        Print(text, ", which %s", words->does);
    }
}

}  // namespace talveno::reason
