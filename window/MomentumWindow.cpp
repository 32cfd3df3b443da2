#include "window/MomentumWindow.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "scene/NumberText.h"
#include "window/SideWindow.h"

namespace {

constexpr char kCaption[] = "Momentum and energy";

struct RowText {
    const char* name;        // as shown
    const char* spokenName;  // for screen readers
};

constexpr std::array<RowText, 3> kRows{{
    {"Momentum along X (center-center)\n[kg\u00B7cm/s]",
     "momentum along X, the line of centres, in kilogram centimetres per second"},
    {"Momentum along Y (tangential)\n[kg\u00B7cm/s]",
     "momentum along Y, the tangent, in kilogram centimetres per second"},
    {"Kinetic energy [kg\u00B7cm\u00B2/s\u00B2]", "kinetic energy in kilogram square centimetres per square second"},
}};
constexpr std::array<const char*, 3> kColumns{"before", "after", "after \u2212 before"};
constexpr std::array<const char*, 3> kSpokenColumns{"before the collision", "after the collision",
                                                    "change from before to after"};

constexpr char kSource[] =
    "Along the axes of the collision diagram: X (center-center) along the line of the centres at the "
    "collision, Y (tangential) along the tangent. The sums over both balls, worked out as by hand from the "
    "components that the results report shows (cm/s) and the masses (kg); \u201C\u2014\u201D where a number "
    "could not be computed. 1 kg\u00B7cm\u00B2/s\u00B2 is 10\u207B\u2074 J.";
// The widest number the window shows: the short form with 7 significant digits and a long
// exponent. The columns hold it from the start, so that the window keeps its size.
constexpr char kWidestNumber[] = "-8.888888E+888";

constexpr char kNothingYet[] =
    "Run a collision in study mode: its momentum and energy show here when the results report appears.";

}  // namespace

MomentumWindow::MomentumWindow(QWidget* parent) : QWidget(parent, kSideWindowFlags)
{
    setObjectName(QStringLiteral("MomentumWindow"));
    setWindowTitle(QString::fromUtf8(kCaption));
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(16);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        auto* head = new QLabel(QString::fromUtf8(kColumns[column]));
        head->setAlignment(Qt::AlignRight);
        table->addWidget(head, 0, static_cast<int>(column) + 1);
    }
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        table->addWidget(new QLabel(QString::fromUtf8(kRows[row].name)), static_cast<int>(row) + 1, 0);
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            auto* number = new QLabel;
            number->setObjectName(QStringLiteral("Number(%1,%2)").arg(row).arg(column));
            number->setAlignment(Qt::AlignRight);
            number->setText(QString::fromLatin1(kWidestNumber));
            number->setMinimumWidth(number->sizeHint().width());
            number->setTextInteractionFlags(Qt::TextSelectableByMouse);
            number->setAccessibleName(QStringLiteral("%1 %2").arg(QString::fromUtf8(kRows[row].spokenName),
                                                                  QString::fromUtf8(kSpokenColumns[column])));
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
    Clear();

    // Escape closes the window, as it closes the information window.
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void MomentumWindow::ShowValues(const std::array<ConservationRow, 3>& rows)
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            numbers_[row][column]->setText(QString::fromStdString(rows[row][column]));
    }
    SetNote(QString::fromUtf8(kSource));
}

void MomentumWindow::Clear()
{
    const QString dash = QString::fromUtf8(kNoValueText.data(), static_cast<qsizetype>(kNoValueText.size()));
    for (auto& row : numbers_) {
        for (QLabel* number : row) number->setText(dash);
    }
    SetNote(QString::fromUtf8(kNothingYet));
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
