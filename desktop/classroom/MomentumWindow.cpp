#include "desktop/classroom/MomentumWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "scene/NumberText.h"
#include "desktop/app/SideWindow.h"

namespace {

//: Title of the momentum window.
constexpr const char* kCaption = QT_TRANSLATE_NOOP("MomentumWindow", "Momentum and energy");

struct RowText {
    const char* name;        // as shown
    const char* spokenName;  // for screen readers
};

constexpr std::array<RowText, 3> kRows{{
    //: A row's name: the momentum along the collision diagram's axis X (its caption "X  (center-center)"),
    //: its unit on the second line.
    {QT_TRANSLATE_NOOP("MomentumWindow", "Momentum along X (center-center)\n[kg·cm/s]"),
     //: Read by a screen reader, followed by the column's name.
     QT_TRANSLATE_NOOP("MomentumWindow", "momentum along X, the line of centres, in kilogram centimetres per second")},
    {QT_TRANSLATE_NOOP("MomentumWindow", "Momentum along Y (tangential)\n[kg·cm/s]"),
     QT_TRANSLATE_NOOP("MomentumWindow", "momentum along Y, the tangent, in kilogram centimetres per second")},
    {QT_TRANSLATE_NOOP("MomentumWindow", "Kinetic energy [kg·cm²/s²]"),
     QT_TRANSLATE_NOOP("MomentumWindow", "kinetic energy in kilogram square centimetres per square second")},
}};
//: Column heads: the values before and after the collision, and their difference.
constexpr std::array<const char*, 3> kColumns{QT_TRANSLATE_NOOP("MomentumWindow", "before"),
                                              QT_TRANSLATE_NOOP("MomentumWindow", "after"),
                                              QT_TRANSLATE_NOOP("MomentumWindow", "after − before")};
constexpr std::array<const char*, 3> kSpokenColumns{QT_TRANSLATE_NOOP("MomentumWindow", "before the collision"),
                                                    QT_TRANSLATE_NOOP("MomentumWindow", "after the collision"),
                                                    QT_TRANSLATE_NOOP("MomentumWindow", "change from before to after")};

constexpr const char* kSource = QT_TRANSLATE_NOOP(
    "MomentumWindow",
    "Along the axes of the collision diagram: X (center-center) along the line of the centres at the collision, Y "
    "(tangential) along the tangent. The sums over both balls, worked out as by hand from the components that the "
    "results report shows (cm/s) and the masses (kg); “—” where a number could not be computed. 1 kg·cm²/s² is "
    "10⁻⁴ J.");
// The widest number the window shows: the short form with 7 significant digits and a long
// exponent. The columns hold it from the start, so that the window keeps its size.
constexpr char kWidestNumber[] = "-8.888888E+888";

constexpr const char* kNothingYet = QT_TRANSLATE_NOOP(
    "MomentumWindow",
    "Run a collision in study mode: its momentum and energy show here when the results report appears.");

QString Translated(const char* text) { return QCoreApplication::translate("MomentumWindow", text); }

}  // namespace

MomentumWindow::MomentumWindow(QWidget* parent) : QWidget(parent, kSideWindowFlags)
{
    setObjectName(QStringLiteral("MomentumWindow"));
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(16);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        auto* head = new QLabel;
        head->setAlignment(Qt::AlignRight);
        heads_[column] = head;
        table->addWidget(head, 0, static_cast<int>(column) + 1);
    }
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        rowNames_[row] = new QLabel;
        table->addWidget(rowNames_[row], static_cast<int>(row) + 1, 0);
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            auto* number = new QLabel;
            number->setObjectName(QStringLiteral("Number(%1,%2)").arg(row).arg(column));
            number->setAlignment(Qt::AlignRight);
            number->setText(QString::fromLatin1(kWidestNumber));
            number->setMinimumWidth(number->sizeHint().width());
            number->setTextInteractionFlags(Qt::TextSelectableByMouse);
            numbers_[row][column] = number;
            table->addWidget(number, static_cast<int>(row) + 1, static_cast<int>(column) + 1);
        }
    }
    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("Note"));
    note_->setWordWrap(true);
    // The note takes the focus, so that a screen reader reads it when the window opens.
    note_->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(table);
    layout->addWidget(note_);
    // as large as its contents, and no larger: nothing to maximise
    layout->setSizeConstraint(QLayout::SetFixedSize);
    note_->setFixedWidth(480);
    Retranslate();
    Clear();

    // Escape closes the window, as it closes the information window.
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void MomentumWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
}

void MomentumWindow::Retranslate()
{
    setWindowTitle(Translated(kCaption));
    for (std::size_t column = 0; column < kColumns.size(); ++column)
        heads_[column]->setText(Translated(kColumns[column]));
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        rowNames_[row]->setText(Translated(kRows[row].name));
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            numbers_[row][column]->setAccessibleName(
                QStringLiteral("%1 %2").arg(Translated(kRows[row].spokenName), Translated(kSpokenColumns[column])));
        }
    }
    SetNote(Translated(showing_ ? kSource : kNothingYet));
}

void MomentumWindow::ShowValues(const std::array<ConservationRow, 3>& rows)
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            numbers_[row][column]->setText(QString::fromStdString(rows[row][column]));
    }
    showing_ = true;
    SetNote(Translated(kSource));
}

void MomentumWindow::Clear()
{
    const QString dash = QString::fromUtf8(kNoValueText.data(), static_cast<qsizetype>(kNoValueText.size()));
    for (auto& row : numbers_) {
        for (QLabel* number : row) number->setText(dash);
    }
    showing_ = false;
    SetNote(Translated(kNothingYet));
}

// The note wraps at its width; its height is what the text needs there, so that the window,
// as large as its contents, makes room for it and for every row above it.
void MomentumWindow::SetNote(const QString& text)
{
    note_->setText(text);
    note_->setFixedHeight(note_->heightForWidth(note_->width()));
}

QString MomentumWindow::Number(int row, int column) const
{
    if (row < 0 || row >= 3 || column < 0 || column >= 3) return {};
    return numbers_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]->text();
}
