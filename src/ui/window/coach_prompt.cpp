#include "ui/window/coach_prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "game/cell_name.h"
#include "ui/object_names.h"

namespace talveno {

namespace {

StatusState StateOf(review::CoachWarning warning) {
    return warning == review::CoachWarning::MissedWin ? StatusState::CoachMissedWin : StatusState::CoachLetsWin;
}

QString WithoutAccessKey(const QString& caption) {
    QString plain = caption;
    return plain.remove(QLatin1Char('&'));
}

}  // namespace

QString CoachWarningText(StatusState state) {
    if (state == StatusState::CoachMissedWin) return CoachPrompt::tr("You had a win here.");
    return CoachPrompt::tr("This move lets the computer win by force.");
}

CoachPrompt::CoachPrompt(QWidget* parent) : QFrame(parent) {
    setObjectName(QString::fromLatin1(names::CoachPrompt));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    text_ = new QLabel(this);
    text_->setObjectName(QString::fromLatin1(names::CoachText));
    text_->setWordWrap(true);
    takeBack_ = new QPushButton(this);
    takeBack_->setObjectName(QString::fromLatin1(names::CoachTakeBack));
    playOn_ = new QPushButton(this);
    playOn_->setObjectName(QString::fromLatin1(names::CoachPlayOn));
    // Both buttons are on the Tab chain and answer their access keys; the
    // board keeps the focus it had when the prompt appears.
    takeBack_->setFocusPolicy(Qt::StrongFocus);
    playOn_->setFocusPolicy(Qt::StrongFocus);
    buttons_ = new QHBoxLayout;
    buttons_->addWidget(takeBack_);
    buttons_->addWidget(playOn_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(text_);
    layout->addLayout(buttons_);
    connect(takeBack_, &QPushButton::clicked, this, &CoachPrompt::takeBackChosen);
    connect(playOn_, &QPushButton::clicked, this, &CoachPrompt::playOnChosen);
    retranslate();
    hide();
}

void CoachPrompt::showWarning(const review::CoachCheck& check, const QRect& area) {
    check_ = check;
    area_ = area;
    retranslate();
    show();
    raise();
}

void CoachPrompt::placeOver(const QRect& area) {
    area_ = area;
    place();
}

void CoachPrompt::retranslate() {
    QString text = CoachWarningText(StateOf(check_.warning));
    if (check_.betterColumn != 0) {
        const QString cell = QString::fromLatin1(CellName(check_.betterColumn, check_.betterRow).text);
        text += QLatin1Char(' ') + tr("A better move: %1.").arg(cell);
    }
    text_->setText(text);
    takeBack_->setText(tr("&Take back"));
    playOn_->setText(tr("&Play on"));
    takeBack_->setAccessibleName(WithoutAccessKey(takeBack_->text()));
    playOn_->setAccessibleName(WithoutAccessKey(playOn_->text()));
    setAccessibleName(tr("Coach"));
    setAccessibleDescription(text);
    place();
}

// As wide as the list, its buttons side by side where the language's
// captions leave room, else one above the other. A window zoomed below its
// layout may leave the list narrower than the captions: the prompt then
// reaches out to the left, over the gap towards the board.
void CoachPrompt::place() {
    if (area_.isEmpty()) return;
    // The layout's margins and the frame around them.
    const QMargins margins = layout()->contentsMargins();
    const int around = margins.left() + margins.right() + 2 * frameWidth();
    const auto buttonsWidth = [this, around] { return buttons_->sizeHint().width() + around; };
    buttons_->setDirection(QBoxLayout::LeftToRight);
    if (buttonsWidth() > area_.width()) buttons_->setDirection(QBoxLayout::TopToBottom);
    const int width = std::max(area_.width(), buttonsWidth());
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    setGeometry(area_.right() + 1 - width, area_.bottom() + 1 - height, width, height);
    // The buttons at their new places at once, not at the next event loop turn.
    layout()->activate();
}

}  // namespace talveno
