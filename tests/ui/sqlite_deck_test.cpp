// The practice deck's database in a data folder of the test's own: what is
// written survives a reopen, a damaged file is moved aside for a fresh deck,
// and a writer killed in the middle of its writes leaves every committed
// answer readable.
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ui/practice/sqlite_deck.h"

namespace talveno {
namespace {

// Builds a card through MovesOfPracticeKey, so the moves come from the key and can't disagree with
// it. A key that doesn't parse ends the whole run in qFatal, since a test with a mistyped key
// would prove nothing. Box, right and wrong keep the defaults of PracticeCard.
PracticeCard CardOf(const char* key, bool findWin, int64_t dueAt) {
    PracticeCard card;
    card.key = key;
    if (!MovesOfPracticeKey(card.key, card.position.moves)) qFatal("bad key %s", key);
    card.position.findWin = findWin;
    card.position.moves.playerSign = 'X';
    card.record.dueAt = dueAt;
    return card;
}

// A file that can't be opened gives the same empty array as an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is flushed and closed when the helper returns, so a deck opened next sees all the
// bytes. A failed QVERIFY leaves only this helper, not the test that called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

class SqliteDeckTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test and each data row. Replacing data_ deletes the previous
    // folder, so no deck carries over. XDG_DATA_HOME has to be set before DefaultPath is asked, or
    // path_ would lie outside the temporary folder.
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        QVERIFY(data_->isValid());
        qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
        path_ = SqliteDeck::DefaultPath();
    }

    void theDeckIsInTheDataFolder() {
        QCOMPARE(path_, data_->path() + QStringLiteral("/talveno/practice.sqlite"));
        SqliteDeck deck(path_);
        QVERIFY(deck.IsOpen());
        QVERIFY(QFile::exists(path_));
        QVERIFY(deck.MovedAside().isEmpty());
    }

    void whatIsWrittenSurvivesAReopen() {
        {
            // The inner scope closes this deck before the path is opened again, so the checks
            // below read the file and not what this object holds.
            SqliteDeck deck(path_);
            QVERIFY(deck.Add(CardOf("H8 G7", false, 500)));
            QVERIFY(deck.Add(CardOf("A1 B2 C3", true, 100)));
            QVERIFY(deck.Add(CardOf("F6", false, 500)));
            review::PracticeRecord record;
            record.box = 3;
            // Earlier than the 100 of "A1 B2 C3", so saving this record moves the card from due at
            // 500 to the front of the order checked below.
            record.dueAt = 50;
            record.right = 4;
            record.wrong = 2;
            QVERIFY(deck.SaveRecord("H8 G7", record));
            // A record for a key that was never added is refused and makes no card: the count is
            // still 3 after the reopen.
            QVERIFY(!deck.SaveRecord("L12", record));
        }
        SqliteDeck deck(path_);
        QVERIFY(deck.MovedAside().isEmpty());
        QCOMPARE(deck.Count(), 3);
        // Added again, a card keeps its record.
        QVERIFY(deck.Add(CardOf("H8 G7", false, 999)));
        QCOMPARE(deck.Count(), 3);
        PracticeCard card;
        QVERIFY(deck.Find("H8 G7", card));
        QCOMPARE(card.record.box, 3);
        QCOMPARE(card.record.dueAt, int64_t{50});
        QCOMPARE(card.record.right, 4);
        QCOMPARE(card.record.wrong, 2);
        QCOMPARE(card.position.moves.count, 2);
        QCOMPARE(card.position.moves.column[1], 7);
        QVERIFY(!deck.Find("L12", card));
        // Many at once, in one write.
        QVERIFY(deck.AddAll({CardOf("L1", false, 900), CardOf("L2", false, 900)}));
        QCOMPARE(deck.Count(), 5);
        // By when they are due, then in the order added.
        const std::vector<PracticeCard> due = deck.InDueOrder(3);
        // The five cards are due at 50, 100, 500, 900 and 900, and the limit of 3 cuts off L1 and
        // L2. Had the second Add put 999 in the first card's record, that card would be last.
        QCOMPARE(due.size(), size_t{3});
        QCOMPARE(due[0].key, std::string("H8 G7"));
        QCOMPARE(due[1].key, std::string("A1 B2 C3"));
        QVERIFY(due[1].position.findWin);
        QCOMPARE(due[1].position.moves.playerSign, 'X');
        QCOMPARE(due[2].key, std::string("F6"));
        QCOMPARE(deck.InDueOrder(1).size(), size_t{1});
    }

    // Only the first row holds the bytes to write. The other two are tags, which the test compares
    // to choose how it builds the damaged file.
    void aDamagedFileIsMovedAside_data() {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("garbage") << QByteArray("this is no database, only some bytes\n").repeated(100);
        QTest::newRow("other tables") << QByteArray("other tables");
        QTest::newRow("torn pages") << QByteArray("torn pages");
    }
    void aDamagedFileIsMovedAside() {
        QFETCH(QByteArray, damage);
        QDir().mkpath(QFileInfo(path_).absolutePath());
        if (damage == "other tables") {
            // A sound SQLite file with a foreign table. The connection has a name of its own, and
            // db goes out of scope before removeDatabase below, because Qt warns when a connection
            // is removed while still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(path_);
            QVERIFY(db.open());
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (text TEXT)"));
            db.close();
        } else if (damage == "torn pages") {
            // A real deck with its pages after the first overwritten.
            {
                SqliteDeck deck(path_);
                for (int row = 1; row <= 12; ++row) {
                    deck.Add(CardOf(QStringLiteral("A%1 B%1").arg(row).toLatin1().constData(), false, row));
                }
            }
            QByteArray bytes = Contents(path_);
            QVERIFY(bytes.size() > 4096);
            // The first 4096 bytes stay, SQLite's file header among them, so the file still begins
            // like a database. The cast keeps the low byte of at * 7: 0 at 4096, 7 at 4097, 14 at
            // 4098.
            for (qsizetype at = 4096; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7);
            WriteFile(path_, bytes);
        } else {
            WriteFile(path_, damage);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Taken before the deck opens, because afterwards path_ names the fresh file and only the
        // moved one can be compared.
        const QByteArray before = Contents(path_);

        QString aside;
        {
            SqliteDeck deck(path_);
            QVERIFY(deck.IsOpen());
            aside = deck.MovedAside();
            QVERIFY(aside.startsWith(path_ + QStringLiteral(".damaged-")));
            QCOMPARE(Contents(aside), before);
            QCOMPARE(deck.Count(), 0);
            QVERIFY(deck.Add(CardOf("F6", false, 1)));
        }
        // Said once: the fresh deck opens as it is.
        SqliteDeck again(path_);
        QVERIFY(again.MovedAside().isEmpty());
        QCOMPARE(again.Count(), 1);
        QVERIFY(QFile::exists(aside));
    }

    // The writer commits an answer, says so, and goes on; killed at any
    // moment, the deck opens sound with every answer it said it committed.
    void aKilledWriterLosesNoCommittedAnswer() {
        // The rounds wait for 30, 70 and 110 answers. The file stays between them, so a later
        // writer starts on a deck that has already survived a kill.
        for (int round = 0; round < 3; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(TALVENO_DECK_WRITER), {path_});
            QVERIFY(writer.waitForStarted());
            QByteArray said;
            const int wanted = 30 + 40 * round;
            while (said.count('\n') < wanted && writer.state() == QProcess::Running) {
                writer.waitForReadyRead(2000);
                said += writer.readAllStandardOutput();
            }
            writer.kill();
            QVERIFY(writer.waitForFinished());
            // Lines written between the last read and the kill are commits too, and the last one
            // sets the number the deck must reach.
            said += writer.readAllStandardOutput();
            const QList<QByteArray> lines = said.trimmed().split('\n');
            const int committed = lines.last().toInt();
            QVERIFY2(committed >= wanted, said.right(200).constData());

            SqliteDeck deck(path_);
            QVERIFY(deck.MovedAside().isEmpty());
            PracticeCard first;
            QVERIFY(deck.Find("A1", first));
            // At least, not exactly: the writer may be killed after a commit but before it has
            // reported it.
            QVERIFY(first.record.right >= committed);
            // The expected number of cards grows with the answers and then stops: 30 committed ask
            // for 31 cards, 200 ask for 144.
            QVERIFY(deck.Count() >= std::min(committed, 143) + 1);
        }
    }

private:
    std::unique_ptr<QTemporaryDir> data_;
    QString path_;
};

}  // namespace talveno

QTEST_GUILESS_MAIN(talveno::SqliteDeckTest)
#include "sqlite_deck_test.moc"
