#pragma once

#include <QWidget>
#include <array>

#include "scene/Conservation.h"

class QLabel;

// "Momentum and energy": a small window of the main window's that shows, after a study-mode
// collision's report, the total momentum along the axes of the collision diagram (the line
// of centres and the tangent) and the total kinetic energy before and after the collision
// and their changes; dashes until then, after a reset and where a number could not be
// computed.
class MomentumWindow : public QWidget {
    Q_OBJECT

public:
    explicit MomentumWindow(QWidget* parent = nullptr);

    // The rows momentum X, momentum Y and kinetic energy, each before, after, difference.
    void ShowValues(const std::array<ConservationRow, 3>& rows);
    // Nothing to show: dashes, and a word on where the numbers come from.
    void Clear();

    // The number shown in a row (0 to 2) and column (0 before, 1 after, 2 difference).
    QString Number(int row, int column) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    std::array<QLabel*, 3> heads_{};
    std::array<QLabel*, 3> rowNames_{};
    void SetNote(const QString& text);

    std::array<std::array<QLabel*, 3>, 3> numbers_{};
    QLabel* note_ = nullptr;
    bool showing_ = false;  // values of a collision, not dashes
};
