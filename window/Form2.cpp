#include "window/Form2.h"

#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QShortcut>

#include "window/LabelText.h"
#include "window/Layout.h"
#include "window/SideWindow.h"

namespace {

const QColor kBackground(224, 224, 224);

}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, kSideWindowFlags)
{
    setObjectName(QStringLiteral("Form2"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setFixedSize(TwipsRect(0, 0, 9585, 3255).size());

    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1_->setGeometry(TwipsRect(120, 0, 9375, 3120));

    label1_ = new QLabel(frame1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(TwipsRect(120, 240, 9135, 2655));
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

void Form2::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void Form2::SetText(const std::string& text) { label1_->setText(LabelText(text)); }
