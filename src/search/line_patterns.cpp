#include "search/line_patterns.h"

#include "search/five.h"

namespace talveno::search {

namespace {

constexpr int kWindowCells = 2 * kLineWindow + 1;  // the centre and five each way
constexpr int kCentre = kLineWindow;

// A line window as plain cells, index 0..10 with the centre at 5.
struct Window {
    uint8_t cell[kWindowCells];
};

Window Decode(int key) {
    Window window{};
    for (int index = 0; index < kWindowCells; ++index) {
        if (index == kCentre) {
            window.cell[index] = kKeyOwn;
            continue;
        }
        const int offset = index - kCentre;
        window.cell[index] = static_cast<uint8_t>(key / kPowersOfThree[KeyDigit(offset)] % 3);
    }
    return window;
}

// Length of the run of own stones through the centre.
int RunThroughCentre(const Window& window) {
    int first = kCentre;
    while (first > 0 && window.cell[first - 1] == kKeyOwn) --first;
    int last = kCentre;
    while (last < kWindowCells - 1 && window.cell[last + 1] == kKeyOwn) ++last;
    return last - first + 1;
}

// A run that reaches the window's edge is at least six long, so under
// ExactlyFive it is never a five, and under Freestyle it is one anyway.
bool IsFive(Rule rule, const Window& window) { return five::IsWinningRun(RunThroughCentre(window), OverlineOf(rule)); }

int Completions(Rule rule, Window window, int offsets[10]) {
    int count = 0;
    for (int index = 0; index < kWindowCells; ++index) {
        if (window.cell[index] != kKeyEmpty) continue;
        window.cell[index] = kKeyOwn;
        if (IsFive(rule, window)) offsets[count++] = index - kCentre;
        window.cell[index] = kKeyEmpty;
    }
    return count;
}

// Five, open four, four, or nothing for a window whose centre is own.
LineClass FourClass(Rule rule, const Window& window) {
    if (IsFive(rule, window)) return kLineFive;
    int offsets[10];
    const int count = Completions(rule, window, offsets);
    if (count >= 2) return kLineOpenFour;
    return count == 1 ? kLineFour : kLineNone;
}

// What one or two more own stones in the window could make decides what this
// stone is worth: a three becomes a four with one more, a two with two more.
struct ClassTables {
    uint8_t classes[2][kLineKeyCount];
    int8_t fourCompletions[2][kLineKeyCount];

    ClassTables() {
        static uint8_t fourClass[kLineKeyCount];  // only while building: keeps the stack small
        for (const Rule rule : {Rule::Freestyle, Rule::ExactlyFive}) {
            for (int key = 0; key < kLineKeyCount; ++key) fourClass[key] = FourClass(rule, Decode(key));
            for (int key = 0; key < kLineKeyCount; ++key) {
                classes[static_cast<int>(rule)][key] = ClassOf(key, fourClass);
                int offsets[10];
                const bool four = fourClass[key] == kLineFour && Completions(rule, Decode(key), offsets) == 1;
                fourCompletions[static_cast<int>(rule)][key] = static_cast<int8_t>(four ? offsets[0] : 0);
            }
        }
    }

    static uint8_t ClassOf(int key, const uint8_t* fourClass) {
        if (fourClass[key] != kLineNone) return fourClass[key];
        int emptyWeights[10];
        int emptyCount = 0;
        for (int digit = 0; digit < 10; ++digit) {
            if (key / kPowersOfThree[digit] % 3 == kKeyEmpty) emptyWeights[emptyCount++] = kPowersOfThree[digit];
        }
        uint8_t afterOne = kLineNone;
        uint8_t afterTwo = kLineNone;
        for (int i = 0; i < emptyCount; ++i) {
            const int once = key + emptyWeights[i];
            if (fourClass[once] > afterOne) afterOne = fourClass[once];
            for (int j = i + 1; j < emptyCount; ++j) {
                const uint8_t twice = fourClass[once + emptyWeights[j]];
                if (twice > afterTwo) afterTwo = twice;
            }
        }
        if (afterOne >= kLineOpenFour) return kLineOpenThree;
        if (afterOne == kLineFour) return kLineThree;
        if (afterTwo >= kLineOpenFour) return kLineOpenTwo;
        if (afterTwo >= kLineFour) return kLineTwo;
        return kLineNone;
    }
};

const ClassTables& Tables() {
    static const ClassTables tables;
    return tables;
}

}  // namespace

const uint8_t* LineClassTable(Rule rule) { return Tables().classes[static_cast<int>(rule)]; }

const int8_t* FourCompletionTable(Rule rule) { return Tables().fourCompletions[static_cast<int>(rule)]; }

}  // namespace talveno::search
