#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages of the program. Its own catalogues are built in (translations/*.ts, as
// elastic-collision_<code>.qm under :/i18n); Qt's own, for the file dialog and the message
// boxes, come from Qt's translations folder (qtbase_<code>.qm). At start the program speaks
// the language that the user chose in the Language menu at an earlier start, else the first
// of the user's languages (QLocale::uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that
// a catalogue serves, else English. A choice is kept with QSettings under "language".
class Languages : public QObject {
    Q_OBJECT

public:
    explicit Languages(QObject* parent = nullptr);

    // The codes of the built-in catalogues, sorted: "ar", "de", ..., "zh_CN".
    static QStringList Codes();
    // A language's own name, as its catalogue gives it ("Deutsch"); "English" for "".
    static QString NativeName(const QString& code);
    // The language that the user's locale asks for: a catalogue's code, or "" for English.
    static QString OfTheLocale();
    // The language to speak at start: the one of the setting where it names English or a
    // catalogue there is (then chosen is true), else the locale's.
    static QString AtStart(bool* chosen = nullptr);

    // Installs the language of the setting, or else that of the locale.
    void UseAtStart();
    // The user's choice from the Language menu: installs that language ("" English) and keeps
    // it for the next start.
    void Choose(const QString& code);
    // The user's choice to follow the locale: installs its language and forgets the setting.
    void FollowTheLocale();

    // The language in use: a catalogue's code, or "" for English.
    QString Current() const { return current_; }
    // Whether the language in use comes from the locale rather than from a choice.
    bool FollowsTheLocale() const { return followsLocale_; }

private:
    void Install(const QString& code);

    QTranslator own_;
    QTranslator qt_;
    QString current_;
    bool followsLocale_ = true;
};

// The catalogue of a language for the program's own texts, loaded into the translator;
// false where there is none (English).
bool LoadCatalogue(QTranslator& translator, const QString& code);

// Whether a catalogue other than English is installed in the application now.
bool TranslationInstalled();
