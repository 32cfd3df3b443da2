#include "desktop/information/InformationWindow.h"

#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>

#include "desktop/app/KeepOnScreen.h"
#include "desktop/app/SideWindow.h"
#include "desktop/languages/Languages.h"
#include "desktop/mainwindow/Layout.h"
#include "desktop/surface/LabelText.h"

namespace {

const QColor kBackground(224, 224, 224);

// As laid out, in twips.
const QRect kWindow(0, 0, 9585, 3255);
const QRect kFrame(120, 0, 9375, 3120);
const QRect kText(120, 240, 9135, 2655);

QRect Pixels(const QRect& twips) { return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

}  // namespace

InformationWindow::InformationWindow(QWidget* parent) : QWidget(parent, kSideWindowFlags)
{
    // The designed form's name, by which the tests know the window.
    setObjectName(QStringLiteral("Form2"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);

    text_ = new QLabel(frame_);
    text_->setObjectName(QStringLiteral("Label1"));
    text_->setFont(Arial(12, true));
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setWordWrap(true);
    // The text takes the keyboard focus, so that a screen reader reads it when the window
    // opens; it is read-only and shows no text cursor, and the mouse can select it to copy.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setFocusPolicy(Qt::StrongFocus);

    // Escape closes the window, as it closes other windows that only inform.
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    FitText();
}

void InformationWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void InformationWindow::SetText(const std::string& text)
{
    text_->setText(LabelText(text));
    FitText();
}

// The window as laid out; in a translation whose text needs more lines than the text box
// holds, the box, the frame and the window grow downward by as much. Shown on a screen too
// small for it, the window keeps to the screen.
void InformationWindow::FitText()
{
    const QRect text = Pixels(kText);
    const int needed = text_->heightForWidth(text.width());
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

void InformationWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceInside();
}

// The frame and the text as laid out (grown by a translation's longer text); in a window made
// smaller than that, to keep it on a small screen, they shrink by as much, keeping their margins.
void InformationWindow::PlaceInside()
{
    const QSize less = Pixels(kWindow).size() + QSize(0, extra_) - size();
    const auto shrink = [&less](QRect place) {
        return QRect(place.topLeft(), place.size() - QSize(std::max(less.width(), 0), std::max(less.height(), 0)));
    };
    frame_->setGeometry(shrink(Pixels(kFrame).adjusted(0, 0, 0, extra_)));
    text_->setGeometry(shrink(Pixels(kText).adjusted(0, 0, 0, extra_)));
}
