#include "window/Form2.h"

#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>

#include "window/KeepOnScreen.h"
#include "window/LabelText.h"
#include "window/Languages.h"
#include "window/Layout.h"
#include "window/SideWindow.h"

namespace {

const QColor kBackground(224, 224, 224);

// As laid out, in twips.
const QRect kWindow(0, 0, 9585, 3255);
const QRect kFrame(120, 0, 9375, 3120);
const QRect kText(120, 240, 9135, 2655);

QRect Pixels(const QRect& twips) { return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, kSideWindowFlags)
{
    setObjectName(QStringLiteral("Form2"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);

    label1_ = new QLabel(frame1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(Arial(12, true));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setWordWrap(true);
    // The text takes the keyboard focus, so that a screen reader reads it when the window
    // opens; it is read-only and shows no text cursor, and the mouse can select it to copy.
    label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label1_->setFocusPolicy(Qt::StrongFocus);

    // Escape closes the window, as it closes other windows that only inform.
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    FitText();
}

void Form2::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void Form2::SetText(const std::string& text)
{
    label1_->setText(LabelText(text));
    FitText();
}

// The window as laid out; in a translation whose text needs more lines than the text box
// holds, the box, the frame and the window grow downward by as much. Shown on a screen too
// small for it, the window keeps to the screen.
void Form2::FitText()
{
    const QRect text = Pixels(kText);
    const int needed = label1_->heightForWidth(text.width());
    extra_ = TranslationInstalled() ? std::max(0, needed - text.height()) : 0;
    // the same size as before leaves the window as it is (a user's place, a small screen's size)
    const QSize wanted = Pixels(kWindow).size() + QSize(0, extra_);
    if (wanted != wanted_) {
        wanted_ = wanted;
        setFixedSize(wanted);
        if (isVisible() && parentWidget() != nullptr) FitOnScreen(*this, *parentWidget());
    }
    PlaceInside();
}

void Form2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceInside();
}

// The frame and the text as laid out (grown by a translation's longer text); in a window made
// smaller than that, to keep it on a small screen, they shrink by as much, keeping their margins.
void Form2::PlaceInside()
{
    const QSize less = Pixels(kWindow).size() + QSize(0, extra_) - size();
    const auto shrink = [&less](QRect place) {
        return QRect(place.topLeft(), place.size() - QSize(std::max(less.width(), 0), std::max(less.height(), 0)));
    };
    frame1_->setGeometry(shrink(Pixels(kFrame).adjusted(0, 0, 0, extra_)));
    label1_->setGeometry(shrink(Pixels(kText).adjusted(0, 0, 0, extra_)));
}
