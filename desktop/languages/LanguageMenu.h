#pragma once

#include <QMenu>
#include <utility>
#include <vector>

class QAction;
class QEvent;
class Languages;

// The Language menu: the language of the user's locale, or one chosen from the list of the
// languages there are, each by its own name, so that a teacher can give a class the program
// in the language of the lesson. The choice takes effect at once and is kept for the next
// start.
class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    explicit LanguageMenu(Languages& languages, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ShowChoice();

    Languages& languages_;
    QAction* locale_ = nullptr;
    std::vector<std::pair<QString, QAction*>> languageItems_;  // "" for English
};
