#include "ui/language/fit_texts.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "ui/language/app_language.h"

namespace talveno {
namespace {

// Room kept between a group box's frame and its title or children.
constexpr int kGroupMargin = 8;

QList<QWidget*> ChildWidgets(QWidget& parent) {
    return parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

bool OverlapVertically(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// Widens `child` by `grow` pixels and moves the siblings to its right by as
// much, so none of them comes to lie under it.
void Widen(QWidget& child, int grow) {
    const QRect before = child.geometry();
    if (QWidget* parent = child.parentWidget()) {
        for (QWidget* sibling : ChildWidgets(*parent)) {
            if (sibling == &child || sibling->isWindow()) continue;
            const QRect other = sibling->geometry();
            if (other.left() > before.left() && other.left() >= before.center().x() &&
                OverlapVertically(before, other)) {
                sibling->move(other.left() + grow, other.top());
            }
        }
    }
    child.resize(before.width() + grow, before.height());
}

// The right edge the children of `widget` reach, plus a margin.
int ChildrenExtent(QWidget& widget) {
    int extent = 0;
    for (QWidget* child : ChildWidgets(widget)) {
        if (child->isWindow() || child->isHidden()) continue;
        extent = std::max(extent, child->geometry().right() + 1 + kGroupMargin);
    }
    return extent;
}

void Fit(QWidget& widget) {
    for (QWidget* child : ChildWidgets(widget)) {
        if (child->isWindow()) continue;
        Fit(*child);
        const int need =
            std::max(NeededTextWidth(*child), qobject_cast<QGroupBox*>(child) ? ChildrenExtent(*child) : 0);
        if (need > child->width()) Widen(*child, need - child->width());
    }
}

// Right to left (Arabic, Hebrew), a fixed layout reads from the right: each
// control takes the place of its mirror image in its parent, the way Qt's
// layouts place them. Only the window, its group boxes and plain panels are
// laid out by hand; other widgets (a text field's scroll bars) place their
// own parts and mirror them themselves, and a layout does its own mirroring.
bool IsHandLaidContainer(const QWidget& widget) {
    return widget.isWindow() || qobject_cast<const QGroupBox*>(&widget) != nullptr ||
           widget.metaObject() == &QWidget::staticMetaObject;
}

void Mirror(QWidget& parent) {
    for (QWidget* child : ChildWidgets(parent)) {
        if (child->isWindow()) continue;
        if (IsHandLaidContainer(*child)) Mirror(*child);
        if (parent.layout() != nullptr && parent.layout()->indexOf(child) >= 0) continue;
        child->move(parent.width() - child->x() - child->width(), child->y());
    }
}

// Set on a window once its controls are mirrored, so a second FitTexts does
// not mirror them back.
constexpr char kMirroredProperty[] = "talvenoMirrored";

void MirrorIfRightToLeft(QWidget& window) {
    if (!window.isRightToLeft() || window.property(kMirroredProperty).toBool()) return;
    Mirror(window);
    window.setProperty(kMirroredProperty, true);
}

}  // namespace

int NeededTextWidth(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->wordWrap()) return 0;
        return label->sizeHint().width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty()) return 0;
        return button->sizeHint().width();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        return box->fontMetrics().horizontalAdvance(box->title()) + 2 * kGroupMargin + 8;
    }
    return 0;
}

void FitTexts(QWidget& window) {
    if (SpeaksEnglish()) return;
    Fit(window);
    // The window keeps its margin on the right of its widest child.
    int extent = 0;
    int margin = window.width();
    for (QWidget* child : ChildWidgets(window)) {
        if (child->isWindow() || child->isHidden()) continue;
        extent = std::max(extent, child->geometry().right() + 1);
        margin = std::min(margin, child->geometry().left());
    }
    const int width = extent + margin;
    if (width > window.width()) {
        if (window.minimumWidth() == window.maximumWidth()) {
            window.setFixedSize(width, window.height());
        } else {
            window.resize(width, window.height());
        }
    }
    MirrorIfRightToLeft(window);
}

}  // namespace talveno
