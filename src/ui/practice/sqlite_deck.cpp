/*
 * Keeps practice cards as rows of one SQLite table and hands them back by key or in order of due
 * time. The constructor opens the file, tests it, sets an unsuitable one aside and makes the
 * table; open_ turns true at the end of that path, and while it is false the data calls fail or
 * return nothing. No database handle is kept as a member: methods fetch it by the connection's
 * name. The order of kColumns is shared by the bindings in Insert and the value indexes in CardOf,
 * so the three must change together.
 */
#include "ui/practice/sqlite_deck.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>

namespace talveno {
namespace {

// Bumped when the table changes; a file with another version is not read.
constexpr int kSchemaVersion = 1;

// The UNIQUE on key is what INSERT OR IGNORE in Insert relies on to notice a position already in
// the deck.
constexpr const char* kCreateTable =
    "CREATE TABLE card ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " key TEXT NOT NULL UNIQUE,"  // the position's moves, "H8 G7 J9"
    " find_win INTEGER NOT NULL,"
    " player_sign TEXT NOT NULL,"  // the side to move's sign, X or O
    " box INTEGER NOT NULL,"
    " due_at INTEGER NOT NULL,"  // seconds since the epoch
    " right_count INTEGER NOT NULL,"
    " wrong_count INTEGER NOT NULL)";

constexpr const char* kColumns = "key, find_win, player_sign, box, due_at, right_count, wrong_count";

// Qt registers connections by name, and adding one under a name in use replaces the older, so each
// deck draws a new number: talveno-practice-1, then talveno-practice-2. The counter is atomic so
// that two threads cannot draw the same one.
QString NewConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("talveno-practice-%1").arg(++counter);
}

// A card from a row of kColumns; false when its key is not a position.
bool CardOf(const QSqlQuery& query, PracticeCard& card) {
    card = PracticeCard{};
    card.key = query.value(0).toString().toStdString();
    review::GameMoves& moves = card.position.moves;
    // The moves have no columns of their own; they are rebuilt from the key. On false the card has
    // already been reset and holds just its key, so callers must drop it.
    if (!MovesOfPracticeKey(card.key, moves)) return false;
    card.position.findWin = query.value(1).toInt() != 0;
    // Text other than exactly "X" reads as O. Whether the player began follows from the count:
    // with three moves played, 3 % 2 is 1, so playerFirst is false.
    moves.playerSign = query.value(2).toString() == QLatin1String("X") ? 'X' : 'O';
    // The player is the side to move.
    moves.playerFirst = moves.count % 2 == 0;
    card.record.box = query.value(3).toInt();
    card.record.dueAt = query.value(4).toLongLong();
    card.record.right = query.value(5).toInt();
    card.record.wrong = query.value(6).toInt();
    return true;
}

}  // namespace

QString SqliteDeck::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/talveno/practice.sqlite");
}

SqliteDeck::SqliteDeck(const QString& path) : path_(path), connection_(NewConnectionName()) {
    // SQLite makes a missing file but not a missing folder. A failure here is not tested, as it
    // shows when the open fails.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (!OpenConnection()) return;
    if (!LooksSound()) {
        // The connection must be closed before the rename, or it would go on using the old file.
        // With the path free again, the second open starts an empty database for MakeSchema to
        // fill.
        CloseConnection();
        MoveAside();
        if (!OpenConnection()) return;
    }
    open_ = MakeSchema();
}

SqliteDeck::~SqliteDeck() { CloseConnection(); }

bool SqliteDeck::OpenConnection() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // A failed open leaves the connection's name registered; CloseConnection in the destructor
    // removes it.
    if (!db.open()) return false;
    QSqlQuery query(db);
    // A committed answer is on the disk before the call returns, and the
    // rollback journal undoes a write cut short.
    query.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return true;
}

void SqliteDeck::CloseConnection() {
    if (!QSqlDatabase::contains(connection_)) return;
    {
        // The inner block ends the life of this handle before removeDatabase, which requires that
        // no copy of the connection is still in use. The false fetches the handle without opening
        // the database.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool SqliteDeck::LooksSound() {
    QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery query(db);
    // Not a database at all fails here ("file is not a database").
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next() ||
        query.value(0).toString() != QLatin1String("ok")) {
        return false;
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return false;
    const int version = query.value(0).toInt();
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) return false;
    // sqlite_master lists indexes and views as well as tables, so a file holding one of those does
    // not count as empty either.
    const int tables = query.value(0).toInt();
    // A new, empty file gets the table; anything else must be our deck.
    if (version == 0 && tables == 0) return true;
    if (version != kSchemaVersion) return false;
    // The query fails if the table or one of the columns is missing. A deck without cards passes,
    // since no row is asked for.
    return query.exec(QStringLiteral("SELECT %1 FROM card LIMIT 1").arg(QLatin1String(kColumns)));
}

bool SqliteDeck::MakeSchema() {
    QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return false;
    // A deck already at this version is left as it is, so the call is harmless on an existing
    // file.
    if (query.value(0).toInt() == kSchemaVersion) return true;
    // The table and the version number are committed together. A table left with version 0 would
    // be refused by LooksSound at the next start and moved aside.
    if (!db.transaction()) return false;
    const bool made = query.exec(QLatin1String(kCreateTable)) &&
                      query.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
    if (!made) {
        db.rollback();
        return false;
    }
    return db.commit();
}

// The damaged file and any journal beside it go aside under one new name, so
// that a stale journal is never played into the fresh deck.
void SqliteDeck::MoveAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    // A second file set aside within the same second gets "-2" after the stamp, a third "-3".
    for (int n = 2; QFile::exists(aside); ++n) {
        aside = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    }
    // The side files follow only once the main file has moved, so a journal is not parted from a
    // database that stayed in place.
    if (!QFile::rename(path_, aside)) return;
    movedAside_ = aside;
    for (const QLatin1String side : {QLatin1String("-journal"), QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFile::exists(path_ + side)) QFile::rename(path_ + side, aside + side);
    }
}

bool SqliteDeck::Add(const PracticeCard& card) { return AddAll({card}); }

// All or nothing: one failed insert undoes the whole batch. A card whose key is already in the
// deck is no failure.
bool SqliteDeck::AddAll(const std::vector<PracticeCard>& cards) {
    if (!open_) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_);
    if (!db.transaction()) return false;
    for (const PracticeCard& card : cards) {
        if (!Insert(card)) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// With OR IGNORE a known key keeps its old row, box and due time included, and the call still
// returns true. Adding a position again therefore does not reset the player's record on it.
bool SqliteDeck::Insert(const PracticeCard& card) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO card (%1) VALUES (?, ?, ?, ?, ?, ?, ?)")
                      .arg(QLatin1String(kColumns)));
    query.addBindValue(QString::fromStdString(card.key));
    query.addBindValue(card.position.findWin ? 1 : 0);
    query.addBindValue(card.position.moves.playerSign == 'X' ? QStringLiteral("X") : QStringLiteral("O"));
    query.addBindValue(card.record.box);
    query.addBindValue(static_cast<qlonglong>(card.record.dueAt));
    query.addBindValue(card.record.right);
    query.addBindValue(card.record.wrong);
    return query.exec();
}

bool SqliteDeck::Find(const std::string& key, PracticeCard& card) {
    if (!open_) return false;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT %1 FROM card WHERE key = ?").arg(QLatin1String(kColumns)));
    query.addBindValue(QString::fromStdString(key));
    return query.exec() && query.next() && CardOf(query, card);
}

std::vector<PracticeCard> SqliteDeck::InDueOrder(int limit) {
    std::vector<PracticeCard> cards;
    if (!open_) return cards;
    QSqlQuery query(QSqlDatabase::database(connection_));
    // Cards due at the same second come in the order they were added, by id. The limit counts rows
    // before CardOf drops those with unreadable keys, so fewer cards may come back.
    query.prepare(QStringLiteral("SELECT %1 FROM card ORDER BY due_at, id LIMIT ?").arg(QLatin1String(kColumns)));
    query.addBindValue(limit);
    if (!query.exec()) return cards;
    // One card serves for each row, because CardOf resets it before filling it.
    PracticeCard card;
    while (query.next()) {
        if (CardOf(query, card)) cards.push_back(card);
    }
    return cards;
}

int SqliteDeck::Count() {
    if (!open_) return 0;
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM card")) || !query.next()) return 0;
    return query.value(0).toInt();
}

bool SqliteDeck::SaveRecord(const std::string& key, const review::PracticeRecord& record) {
    if (!open_) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_);
    if (!db.transaction()) return false;
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("UPDATE card SET box = ?, due_at = ?, right_count = ?, wrong_count = ? WHERE key = ?"));
    query.addBindValue(record.box);
    query.addBindValue(static_cast<qlonglong>(record.dueAt));
    query.addBindValue(record.right);
    query.addBindValue(record.wrong);
    query.addBindValue(QString::fromStdString(key));
    // An UPDATE that matches no row still succeeds in SQL, so the row count is what reveals an
    // unknown key. As keys are unique, it is 0 or 1.
    if (!query.exec() || query.numRowsAffected() != 1) {
        db.rollback();
        return false;
    }
    return db.commit();
}

}  // namespace talveno
