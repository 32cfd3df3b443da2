/*
 * Finds the catalogues built in under :/i18n, names each language by its own catalogue, picks the
 * language for the start from the saved setting or the locale, and installs translators into the
 * application. UseAtStart, Choose and FollowTheLocale each settle followsLocale_ and the setting,
 * then pass the code to Install, the one method that swaps translators and sets current_.
 */
#include "desktop/languages/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <string>
#include <vector>

#include "scene/CatalogueTexts.h"

namespace {

constexpr char kCatalogueFolder[] = ":/i18n";
constexpr char kCataloguePrefix[] = "elastic-collision_";
constexpr char kSettingKey[] = "language";

//: The direction in which this language is written: LTR (left to right) or RTL (right to
//: left). Qt lays the windows out in that direction.
[[maybe_unused]] constexpr const char* kDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
//: This language's own name, as its speakers write it: it stands in the Language menu.
constexpr const char* kOwnName = QT_TRANSLATE_NOOP("Languages", "English");

}  // namespace

bool LoadCatalogue(QTranslator& translator, const QString& code)
{
    // An empty code means English, which has no catalogue, so the translator is left unloaded.
    if (code.isEmpty()) return false;
    return translator.load(QLatin1String(kCataloguePrefix) + code, QLatin1String(kCatalogueFolder));
}

// English is the source text, so only an installed catalogue that gives this name differently
// counts.
bool TranslationInstalled() { return QCoreApplication::translate("Languages", kOwnName) != QLatin1String(kOwnName); }

Languages::Languages(QObject* parent) : QObject(parent) {}

QStringList Languages::Codes()
{
    QStringList codes;
    const QStringList files =
        QDir(QLatin1String(kCatalogueFolder)).entryList({QLatin1String(kCataloguePrefix) + QLatin1String("*.qm")});
    for (const QString& file : files) {
        // The prefix and the three characters of ".qm" come off: "elastic-collision_zh_CN.qm"
        // gives "zh_CN".
        codes << file.mid(static_cast<qsizetype>(sizeof kCataloguePrefix - 1)).chopped(3);
    }
    codes.sort();
    return codes;
}

QString Languages::NativeName(const QString& code)
{
    QTranslator catalogue;
    if (!LoadCatalogue(catalogue, code)) return QString::fromLatin1(kOwnName);
    const QString name = catalogue.translate("Languages", kOwnName);
    // A catalogue with no entry for the name gives an empty string, and the code stands in for it.
    return name.isEmpty() ? code : name;
}

QString Languages::OfTheLocale()
{
    std::vector<std::string> wanted;
    for (const QString& tag : QLocale::system().uiLanguages()) wanted.push_back(tag.toStdString());
    std::vector<std::string> codes;
    for (const QString& code : Codes()) codes.push_back(code.toStdString());
    return QString::fromStdString(ChooseLanguage(wanted, codes));
}

QString Languages::AtStart(bool* chosen)
{
    const QVariant setting = QSettings().value(QLatin1String(kSettingKey));
    const QString code = setting.toString();
    // A stored empty string is a choice of English. With no setting, or with a code whose
    // catalogue is no longer built in, the locale decides.
    const bool known = setting.isValid() && (code.isEmpty() || Codes().contains(code));
    if (chosen != nullptr) *chosen = known;
    return known ? code : OfTheLocale();
}

void Languages::UseAtStart()
{
    bool chosen = false;
    const QString code = AtStart(&chosen);
    followsLocale_ = !chosen;
    Install(code);
}

void Languages::Choose(const QString& code)
{
    const QString known = Codes().contains(code) ? code : QString();
    // An unknown code is stored and installed as English.
    QSettings().setValue(QLatin1String(kSettingKey), known);
    followsLocale_ = false;
    Install(known);
}

void Languages::FollowTheLocale()
{
    QSettings().remove(QLatin1String(kSettingKey));
    followsLocale_ = true;
    Install(OfTheLocale());
}

// Qt's own catalogue first, then the program's, which Qt asks first: the program's texts
// win where both have one.
void Languages::Install(const QString& code)
{
    // Both translators come off first, so that a switch to English leaves no earlier catalogue in
    // effect.
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
    current_ = code;
    if (code.isEmpty()) return;
    // Where Qt's file for the language is missing, only the program's catalogue is installed.
    if (qt_.load(QLatin1String("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    if (LoadCatalogue(own_, code)) QCoreApplication::installTranslator(&own_);
}
