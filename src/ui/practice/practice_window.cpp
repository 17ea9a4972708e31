/*
 * Shows one practice position with its question, the verdict on the player's answer and, on
 * request, a winning line played out step by step. A chosen cell goes through answer() to
 * session_, which may be null; what is to be shown comes in through ShowPractice(), which keeps it
 * in shown_ and resets the line. From then on lineStep_ alone says how much of the line is on the
 * board: showLineStep() changes it and redraw() builds the matching position in board_.
 */
#include "ui/practice/practice_window.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "game/cell_name.h"
#include "game/game.h"
#include "ui/object_names.h"
#include "ui/practice/practice_board.h"
#include "ui/review/line_words.h"

namespace talveno {
namespace {

// Anything other than X, an unset sign included, gives X.
QChar OtherSign(QChar sign) { return sign == u'X' ? u'O' : u'X'; }

QString CellWords(int column, int row) { return QString::fromLatin1(CellName(column, row).text); }

QLabel* WordsLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// Qt::Window keeps this a window of its own even with a parent, which still owns it. board_ is one
// working game that redraw() fills again each time.
PracticeWindow::PracticeWindow(QWidget* parent) : QWidget(parent, Qt::Window), board_(std::make_unique<Game>()) {
    setObjectName(QString::fromLatin1(names::PracticeWindow));

    boardView_ = new PracticeBoard(this);
    boardView_->setObjectName(QString::fromLatin1(names::PracticeBoard));
    prompt_ = WordsLabel(this, names::PracticePrompt);
    QFont bold = prompt_->font();
    bold.setBold(true);
    prompt_->setFont(bold);
    verdict_ = WordsLabel(this, names::PracticeVerdict);
    // Room for two lines, so that the buttons do not jump as the words change.
    verdict_->setMinimumHeight(2 * verdict_->fontMetrics().lineSpacing());
    lineWords_ = WordsLabel(this, names::PracticeLineWords);
    record_ = WordsLabel(this, names::PracticeRecord);

    showWin_ = new QPushButton(this);
    showWin_->setObjectName(QString::fromLatin1(names::PracticeShowWin));
    back_ = new QPushButton(this);
    back_->setObjectName(QString::fromLatin1(names::PracticeLineBack));
    forward_ = new QPushButton(this);
    forward_->setObjectName(QString::fromLatin1(names::PracticeLineForward));
    next_ = new QPushButton(this);
    next_->setObjectName(QString::fromLatin1(names::PracticeNext));
    close_ = new QPushButton(this);
    close_->setObjectName(QString::fromLatin1(names::PracticeClose));

    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(showWin_);
    lineButtons->addWidget(back_);
    lineButtons->addWidget(forward_);
    lineButtons->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next_);
    buttons->addWidget(close_);
    auto* words = new QVBoxLayout;
    words->addWidget(prompt_);
    words->addWidget(verdict_);
    words->addLayout(lineButtons);
    words->addWidget(lineWords_);
    words->addStretch();
    words->addWidget(record_);
    auto* top = new QHBoxLayout;
    // The stretch factors share the width 3 to 2 between the board and the words.
    top->addWidget(boardView_, 3);
    top->addLayout(words, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(720, 470);

    connect(boardView_, &PracticeBoard::cellChosen, this, &PracticeWindow::answer);
    // Begins at step 1 even when a later step is on the board, so the button also restarts the
    // line.
    connect(showWin_, &QPushButton::clicked, this, [this] {
        showLineStep(1);
        forward_->setFocus(Qt::OtherFocusReason);
    });
    // Neither button checks the range: showLineStep() ignores a step before the first or after the
    // last.
    connect(back_, &QPushButton::clicked, this, [this] { showLineStep(lineStep_ - 1); });
    connect(forward_, &QPushButton::clicked, this, [this] { showLineStep(lineStep_ + 1); });
    // The focus returns to the board, so that the arrow keys work on the next position without a
    // click or Tab.
    connect(next_, &QPushButton::clicked, this, [this] {
        if (session_ != nullptr) session_->Next();
        boardView_->setFocus(Qt::OtherFocusReason);
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // retranslate() sets the fixed texts and ShowPractice() those that depend on the state; both
    // are needed before the window first appears, and shown_ still holds its initial value here.
    retranslate();
    ShowPractice(shown_);
    boardView_->setFocus(Qt::OtherFocusReason);
}

// Defined here, where Game is a complete type, because destroying board_ needs that.
PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::retranslate() {
    setWindowTitle(tr("Practice"));
    setAccessibleName(tr("Practice"));
    boardView_->setAccessibleName(tr("Practice board"));
    prompt_->setAccessibleName(tr("Question"));
    verdict_->setAccessibleName(tr("Master's verdict"));
    lineWords_->setAccessibleName(tr("Winning line"));
    record_->setAccessibleName(tr("Your record"));
    showWin_->setText(tr("&Show the win"));
    showWin_->setAccessibleDescription(
        tr("Plays the other side's win after your move on the board, step by step, or the win your move let go"));
    back_->setText(tr("&Back"));
    forward_->setText(tr("&Forward"));
    next_->setText(tr("&Next position"));
    close_->setText(tr("&Close"));
}

// The words already on the labels do not translate themselves, so the last state is shown again.
// This also resets lineStep_: a line being stepped through goes back to the position before it.
void PracticeWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        ShowPractice(shown_);
    }
}

void PracticeWindow::answer(int column, int row) {
    if (session_ != nullptr) session_->Answer(column, row);
}

QString PracticeWindow::promptText() const { return prompt_->text(); }
QString PracticeWindow::verdictText() const { return verdict_->text(); }

// Sets everything that depends on the state, so each call must leave no words or button states of
// the previous position behind. The constructor and changeEvent() pass shown_ itself, so shown_
// must not be altered here while the parameter is still in use.
void PracticeWindow::ShowPractice(const PracticeShown& shown) {
    shown_ = shown;
    // Must come before redraw() below, which would otherwise add moves of the line to the new
    // position.
    lineStep_ = 0;
    lineWords_->clear();
    const review::GameMoves& moves = shown.card.position.moves;
    const QChar player = QChar::fromLatin1(moves.playerSign);
    const QChar other = OtherSign(player);
    // Column 0 means no answer yet; the cell's name then stays empty.
    const QString answerCell = shown.answerColumn > 0 ? CellWords(shown.answerColumn, shown.answerRow) : QString();
    QString verdict;
    switch (shown.state) {
        case PracticeState::Empty:
            prompt_->setText(tr("There is no position to practise yet."));
            break;
        // The question stays up while the answer is judged and after the verdict.
        case PracticeState::Asking:
        case PracticeState::Judging:
        case PracticeState::Answered:
            prompt_->setText(shown.card.position.findWin ? tr("%1 to move: find the win").arg(player)
                                                         : tr("%1 to move: find a better move").arg(player));
            break;
    }
    // In the Empty state none of these branches applies, and the empty verdict wipes the previous
    // one.
    if (shown.state == PracticeState::Asking) {
        verdict = tr("Choose a cell: click it, or move with the arrow keys and press Enter.");
    } else if (shown.state == PracticeState::Judging) {
        verdict = tr("Master is judging %1 ...").arg(answerCell);
    } else if (shown.state == PracticeState::Answered) {
        const review::AnswerJudgement& judged = shown.judgement;
        switch (judged.answer) {
            case review::AnswerClass::Wins:
                // A win in 1 is the answer itself, so "G7 makes five" is said; with winIn 3 it is
                // "after G7, X wins in 3".
                verdict = judged.winIn <= 1 ? tr("Right: %1 makes five.").arg(answerCell)
                                            : tr("Right: after %1, %2 wins in %3.")
                                                  .arg(answerCell, player)
                                                  .arg(judged.winIn);
                break;
            case review::AnswerClass::Holds:
                // The class alone does not decide here: the same holding move is right or wrong by
                // shown.right, and it is wrong where the position has a win to find.
                verdict = shown.right ? tr("Right: %1 holds; %2 has no forced win after it.").arg(answerCell, other)
                                      : tr("Wrong: %1 holds, but it does not win. There is a win here.")
                                            .arg(answerCell);
                break;
            case review::AnswerClass::Loses:
                verdict = tr("Wrong: %1 loses; %2 wins in %3.").arg(answerCell, other).arg(judged.winIn);
                break;
            // An occupied cell has no verdict words of its own.
            case review::AnswerClass::Occupied:
                break;
        }
        // Added after the verdict whatever its class, so the player still learns how the answer
        // was judged.
        if (!shown.recorded) verdict += QLatin1Char(' ') + tr("(The answer could not be kept in the deck.)");
    }
    verdict_->setText(verdict);
    record_->setText(shown.state == PracticeState::Empty
                         ? QString()
                         : tr("Your record on this position: %1 right, %2 wrong.")
                               .arg(shown.card.record.right)
                               .arg(shown.card.record.wrong));
    redraw();
    // lineSteps() reads shown_, so this holds for the new state; without a line there is nothing
    // to play out. Back and Forward stay off until showLineStep() turns them on.
    showWin_->setEnabled(lineSteps() > 0);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    lineWords_->setVisible(false);
    next_->setEnabled(true);
    announce(verdict_);
}

// Each step is an attacker's move with its reply, and a last move without a reply still counts as
// a step: 5 moves give 3 steps, 4 give 2, and none gives 0.
int PracticeWindow::lineSteps() const { return (ShownLineOf(shown_).count + 1) / 2; }

// Step s shows the other side's first s moves of its win and the replies to them.
void PracticeWindow::showLineStep(int step) {
    // With no line lineSteps() is 0, so every step is refused. Step 0 is refused too: Back ends at
    // the first step, not at the bare position.
    if (step < 1 || step > lineSteps()) return;
    lineStep_ = step;
    const review::WinningLine& line = ShownLineOf(shown_);
    const QChar player = QChar::fromLatin1(shown_.card.position.moves.playerSign);
    // A line that refutes the answer is the other side's win; otherwise it is the win the player
    // could have had.
    const QChar attacker = ShownLineRefutes(shown_) ? OtherSign(player) : player;
    // The place of the attacker's move in the line, counted from 0: step 1 starts at 0, step 3 at
    // 4.
    const int index = 2 * (step - 1);
    lineWords_->setText(LineWords::step(line, index, attacker));
    lineWords_->setVisible(true);
    back_->setEnabled(step > 1);
    forward_->setEnabled(step < lineSteps());
    redraw();
    announce(lineWords_);
}

// Builds the position from the start each time, so stepping back needs no undo. The line's length
// comes from shown_ but the board from session_, so the two must speak of the same position.
void PracticeWindow::redraw() {
    // The limit matters when the last move has no reply: step 3 of a 5-move line asks for 6 moves
    // and gets 5.
    const int lineMoves = std::min(2 * lineStep_, ShownLineOf(shown_).count);
    if (session_ != nullptr && session_->Board(lineMoves, *board_)) {
        boardView_->showGame(*board_);
    } else {
        // With no session, or when it cannot give the position, a freshly initialised board is
        // shown instead of whatever board_ held.
        InitGame(*board_);
        boardView_->showGame(*board_);
    }
}

// Called after the widget's text is set, so that a screen reader asking in response finds the new
// words. With no assistive tool active nothing is sent.
void PracticeWindow::announce(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent changed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace talveno
