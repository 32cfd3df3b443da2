#include "desktop/languages/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

#include "desktop/languages/Languages.h"

LanguageMenu::LanguageMenu(Languages& languages, QWidget* parent) : QMenu(parent), languages_(languages)
{
    setObjectName(QStringLiteral("Language"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    locale_ = addAction(QString());
    locale_->setObjectName(QStringLiteral("LanguageOfTheLocale"));
    locale_->setCheckable(true);
    group->addAction(locale_);
    connect(locale_, &QAction::triggered, this, [this] { languages_.FollowTheLocale(); });
    addSeparator();
    QStringList codes = Languages::Codes();
    codes.prepend(QString());
    for (const QString& code : codes) {
        QAction* item = addAction(Languages::NativeName(code));
        item->setObjectName(QStringLiteral("Language_%1").arg(code.isEmpty() ? QStringLiteral("en") : code));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] { languages_.Choose(code); });
        languageItems_.emplace_back(code, item);
    }
    Retranslate();
}

void LanguageMenu::changeEvent(QEvent* event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
}

void LanguageMenu::Retranslate()
{
    //: Title of the menu of languages. Keep the English word in brackets, as in
    //: "Sprache (Language)", so that a visitor who does not read this language finds it.
    setTitle(tr("Language"));
    //: The item that follows the language of the computer's settings; %1 is that
    //: language's own name.
    locale_->setText(tr("Language of the system: %1").arg(Languages::NativeName(Languages::OfTheLocale())));
    ShowChoice();
}

void LanguageMenu::ShowChoice()
{
    if (languages_.FollowsTheLocale()) {
        locale_->setChecked(true);
        return;
    }
    for (const auto& [code, item] : languageItems_) {
        if (code == languages_.Current()) item->setChecked(true);
    }
}
