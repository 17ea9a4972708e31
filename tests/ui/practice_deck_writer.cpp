// Writes practice answers into a deck as fast as it can, printing the number
// of each answer once it is committed, until it is killed: the deck test
// kills it mid-write and then reads what survived. Answer n adds the card of
// one stone on cell n (A2, B2, ...) while there are cells, and records n right
// answers on the card A1.
#include <QCoreApplication>
#include <cstdio>

#include "ui/practice/sqlite_deck.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    talveno::SqliteDeck deck(QString::fromLocal8Bit(argv[1]));
    if (!deck.IsOpen()) return 1;
    talveno::PracticeCard first;
    first.position.moves.count = 1;
    first.position.moves.column[0] = 1;
    first.position.moves.row[0] = 1;
    first.key = talveno::PracticeKeyOf(first.position.moves);
    if (!deck.Add(first)) return 1;
    for (int answer = 1;; ++answer) {
        if (answer < 144) {
            talveno::PracticeCard card;
            card.position.moves.count = 1;
            card.position.moves.column[0] = answer % 12 + 1;
            card.position.moves.row[0] = answer / 12 + 1;
            card.key = talveno::PracticeKeyOf(card.position.moves);
            if (!deck.Add(card)) return 1;
        }
        talveno::review::PracticeRecord record;
        record.right = answer;
        if (!deck.SaveRecord(first.key, record)) return 1;
        std::printf("%d\n", answer);
        std::fflush(stdout);
    }
}
