#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QSettings>
#include <QString>

#include "desktop/languages/Languages.h"

// Delivers the language changes that installing and removing catalogues posted to the
// windows, as the event loop would.
inline void DeliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

// The program speaks a language for the life of the object, chosen as the Language menu
// chooses it ("" English), on a machine whose locale writes numbers as the given one does.
// Afterwards: English, no language setting, the locale as before.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const QString& code, const QLocale& locale = QLocale::c()) : before_(QLocale())
    {
        QLocale::setDefault(locale);
        languages.Choose(code);
        DeliverLanguageChange();
    }
    ~SpokenLanguage()
    {
        QLocale::setDefault(before_);
        languages.Choose(QString());
        QSettings().remove(QStringLiteral("language"));
        DeliverLanguageChange();
    }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

    Languages languages;

private:
    QLocale before_;
};

// The locale of each language's home, for its numbers.
inline QLocale HomeLocale(const QString& code)
{
    if (code == QLatin1String("ar")) return QLocale(QLocale::Arabic, QLocale::Egypt);
    if (code.isEmpty()) return QLocale::c();
    return QLocale(code);
}
