#include "window/Form2.h"

#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>

#include "window/LabelText.h"
#include "window/Layout.h"
#include "window/SideWindow.h"

namespace {

const QColor kBackground(224, 224, 224);

// The window's inside, the frame in it and the text in the frame, in twips.
constexpr int kFormWidth = 9585;
constexpr int kFormHeight = 3255;
constexpr int kFrameLeft = 120, kFrameTop = 0, kFrameWidth = 9375, kFrameHeight = 3120;
constexpr int kLabelLeft = 120, kLabelTop = 240, kLabelWidth = 9135, kLabelHeight = 2655;

}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, kSideWindowFlags)
{
    setObjectName(QStringLiteral("Form2"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setFixedSize(TwipsRect(0, 0, kFormWidth, kFormHeight).size());

    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1_->setGeometry(TwipsRect(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight));

    label1_ = new QLabel(frame1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(TwipsRect(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight));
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
}

void Form2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize laidOut = TwipsRect(0, 0, kFormWidth, kFormHeight).size();
    const QSize less = laidOut - size();
    const auto shrink = [&less](QRect place) {
        return QRect(place.topLeft(), place.size() - QSize(std::max(less.width(), 0), std::max(less.height(), 0)));
    };
    frame1_->setGeometry(shrink(TwipsRect(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight)));
    label1_->setGeometry(shrink(TwipsRect(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight)));
}

void Form2::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void Form2::SetText(const std::string& text) { label1_->setText(LabelText(text)); }
