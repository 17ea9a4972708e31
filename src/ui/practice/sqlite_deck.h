// The practice deck in a SQLite database (Qt SQL's QSQLITE driver) in the
// user's data folder, $XDG_DATA_HOME/talveno/practice.sqlite. Every change is
// one transaction with the rollback journal and full syncs, so a program
// killed mid-write loses at most the answer it was writing, never the deck.
// A file that is not such a deck (not a database, failing the integrity
// check, or with other tables) is moved aside, never deleted, and a fresh
// deck is made in its place.
#pragma once

#include <QString>

#include "play/practice_deck.h"

namespace talveno {

class SqliteDeck final : public PracticeDeck {
public:
    // Opens the deck at `path`, making it and its folder when missing.
    explicit SqliteDeck(const QString& path);
    ~SqliteDeck() override;
    SqliteDeck(const SqliteDeck&) = delete;
    SqliteDeck& operator=(const SqliteDeck&) = delete;

    // $XDG_DATA_HOME/talveno/practice.sqlite (~/.local/share by default).
    static QString DefaultPath();

    // False when no deck could be opened or made (the folder cannot be
    // written): the deck then keeps nothing.
    bool IsOpen() const { return open_; }
    // Where a damaged file was moved to, empty when none was.
    const QString& MovedAside() const { return movedAside_; }

    bool Add(const PracticeCard& card) override;
    bool AddAll(const std::vector<PracticeCard>& cards) override;
    bool Find(const std::string& key, PracticeCard& card) override;
    std::vector<PracticeCard> InDueOrder(int limit) override;
    int Count() override;
    bool SaveRecord(const std::string& key, const review::PracticeRecord& record) override;

private:
    bool OpenConnection();
    void CloseConnection();
    // The file is a database with our table, or an empty one we may fill.
    bool LooksSound();
    bool MakeSchema();
    void MoveAside();
    // One INSERT OR IGNORE, inside the caller's transaction.
    bool Insert(const PracticeCard& card);

    QString path_;
    QString connection_;
    QString movedAside_;
    bool open_ = false;
};

}  // namespace talveno
